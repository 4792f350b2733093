/*
 * Turns the play time or the fixed duration into a delayed call of the listener. A new Play does
 * not cancel an earlier wait, so overlapping effects each report.
 */
#include "levelflow/effects/Effector.h"

#include "engine/Prelude.h"

namespace solvanta {

void Effector::Bind(Binder& bind) {
    EffectPlayer::Bind(bind);
    bind.Field("duration", duration);
}

void Effector::OnMissingClip() {
    throw std::invalid_argument("there is no clip");
}

void Effector::Play() {
    tween::After(duration, {this, &Effector::OnEffectComplete});
}

void Effector::Play(const std::string& triggerName) {
    tween::After(Fire(triggerName), {this, &Effector::OnEffectComplete});
}

// The trigger is taken by value because the routine still needs it after the wait, when the
// caller's string may be gone.
Routine Effector::PlayDelay(std::string triggerName, float delay) {
    co_await Seconds(delay);
    Play(triggerName);
}

SOLVANTA_COMPONENT(Effector);

}  // namespace solvanta
