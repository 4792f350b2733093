// Plays a sound when its object's button is clicked.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace solvanta {

class UIClickSound : public Component {
public:
    std::string ClickSoundName = "kd_sfx_ui_common_click";

    void Bind(Binder& bind) override;

protected:
    void Start() override;

private:
    void OnClick();
};

}  // namespace solvanta
