// Fills a text from a key, when code asks for it. A text that never changes needs only <Text key="...">.
#pragma once

#include <fmt/core.h>
#include <string>

#include "engine/scene/Component.h"

namespace solvanta {

class Text;

class UILocalization : public Component {
public:
    void Bind(Binder& bind) override;
    const std::string& Key() const { return key; }

    // The arguments fill {0}, {1}, ... An empty translation changes nothing.
    void SetText();

    template <class... Args>
    void SetText(const Args&... args) {
        SetFilledText(fmt::make_format_args(args...));
    }

    // Shows another key's text, and keeps the component's own key.
    void SetNewText(std::string_view newKey);

protected:
    void OnCreate() override { TargetText(); }

private:
    Text& TargetText();
    void SetFilledText(fmt::format_args args);
    void Show(std::string text);

    Ref<Text> targetText;
    std::string key;
};

}  // namespace solvanta
