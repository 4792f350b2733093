// Zooms its object in steps, never below its first size.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UIZoom : public Component {
public:
    float zoomSpeed = 0.1f;
    float maxZoom = 10;

    // Each change of this is one step of that many times the speed.
    float deltaF = 1;

    void Bind(Binder& bind) override;
    void SetVal(float fVal);

protected:
    void OnCreate() override { initialScale = Self().scale; }

private:
    void Update() override;

    Vec2 initialScale{1, 1};
    float fFormerValue = 1;
};

}  // namespace solvanta
