// Tells its listeners when the screen has another size.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils {

class ScreenOrientationDetector : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateScreenSize();

private:
    void OnCreate() override { UpdateScreenSize(); }
    void Update() override;

    Signal<> _screenChanged;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils
