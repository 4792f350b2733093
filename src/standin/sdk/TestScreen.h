// The modal screen of a stand-in. It lies above everything, takes the back key and outlasts scene switches.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace solvanta::standin {

class TestScreen : public Component {
public:
    // Shows the template standin/<name>. The answer comes once, as the screen goes.
    static Ref<TestScreen> Show(const std::string& name, std::function<void(bool accepted)> onAnswer);

    void Bind(Binder& bind) override;
    void SetText(std::string_view child, std::string text);

private:
    void Accept() { Answer(true); }
    void Cancel() { Answer(false); }
    void Answer(bool accepted);

    std::function<void(bool)> onAnswer;
};

}  // namespace solvanta::standin
