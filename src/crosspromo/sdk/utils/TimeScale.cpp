/*
 * Adds up the time between frames into one clock kept in the run's state, which the static readers
 * share. EnsureInstance makes the object that carries the component, OnCreate lets the first one
 * become the clock, and Update moves it on.
 */
#include "crosspromo/sdk/utils/TimeScale.h"

#include "engine/Prelude.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils {
namespace {

struct SdkClock {
    Ref<TimeScale> instance;
    double time = 0;
    double deltaTime = 0;
};

}  // namespace

void TimeScale::EnsureInstance() {
    if (RunState<SdkClock>().instance) return;
    Object::Create("CrossPromotionTimeScale")->Add<TimeScale>()->Self().KeepAcrossScenes();
}

float TimeScale::Time() {
    return static_cast<float>(RunState<SdkClock>().time);
}

float TimeScale::DeltaTime() {
    return static_cast<float>(RunState<SdkClock>().deltaTime);
}

void TimeScale::OnCreate() {
    Ref<TimeScale>& instance = RunState<SdkClock>().instance;
    if (!instance) {
        instance = this;
    } else {
        // A second component would add the same frame time to the shared clock again, so it is
        // switched off as well as removed.
        SetEnabled(false);
        RemoveComponent();
    }
}

void TimeScale::Start() {
    _previousTick = solvanta::Time::Now();
}

void TimeScale::Update() {
    SdkClock& clock = RunState<SdkClock>();
    const double now = solvanta::Time::Now();
    clock.deltaTime = now - std::exchange(_previousTick, now);
    clock.time += clock.deltaTime;
}

void TimeScale::OnAppFocus(bool) {
    // Runs on losing and on regaining focus alike. With the last tick at 100 and focus back at
    // 160, an Update at 160.02 adds 0.02 and not 60.02.
    _previousTick = solvanta::Time::Now();
}

SOLVANTA_COMPONENT(TimeScale);

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils
