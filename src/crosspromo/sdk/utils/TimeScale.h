// The SDK's own clock, in seconds. It leaves out the time that passes around a change of focus.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils {

class TimeScale : public Component {
public:
    // Gives the clock a lasting object of its own, so that it does not stop with any one SDK instance.
    static void EnsureInstance();

    static float Time();
    static float DeltaTime();

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppFocus(bool) override;

    double _previousTick = 0;
};

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils
