// Fades its object out while a popup is on screen, and back in once the last one has gone. For hints that sit
// on the screen below and would otherwise show through the popup's dimmed backdrop.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class HideUnderPopups : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float fadeSeconds = 0.15f;
};

}  // namespace solvanta
