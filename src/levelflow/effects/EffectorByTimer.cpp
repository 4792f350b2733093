/*
 * Keeps one timer and one pending completion for the effect being played.
 */
#include "levelflow/effects/EffectorByTimer.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void EffectorByTimer::Play(const std::string& triggerName, Action<> completion) {
    const float playTime = Fire(triggerName);
    // The old timer must die first, or it would later fire the new completion too early.
    lastTimer.Kill();
    OnEffectComplete();
    onComplete = std::move(completion);
    lastTimer = tween::After(playTime, {this, &EffectorByTimer::OnEffectComplete});
}

SOLVANTA_COMPONENT(EffectorByTimer);

}  // namespace solvanta
