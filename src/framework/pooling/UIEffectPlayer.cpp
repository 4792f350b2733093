/*
 * Plays a particle effect and, when asked, starts a routine that waits for its duration and then
 * puts the object away. StopEffect and that routine both end in DoRecycle, where the mark from
 * PoolSetting decides between pool and destruction.
 */
#include "framework/pooling/UIEffectPlayer.h"

#include "engine/assets/Binder.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta {

void UIEffectPlayer::Bind(Binder& bind) {
    bind.Optional("particle", particle);
    bind.Field("playWithChild", playWithChild);
}

void UIEffectPlayer::PoolSetting(bool createFromPool, bool autoReturn) {
    CreatedFromPool = createFromPool;
    AutoReturnToPool = autoReturn;
}

float UIEffectPlayer::PlayEffect(bool autoReturn) {
    if (!particle) return 0;
    Self().SetActive(true);
    particle->Play(playWithChild);
    if (autoReturn) {
        // A replay starts the wait afresh. An effect of 3 seconds replayed after 1 would otherwise
        // vanish 2 seconds into its second run.
        coAutoReturn.Stop();
        coAutoReturn = StartRoutine(AutoReturn(particle->Duration()));
    }
    return particle->Duration();
}

void UIEffectPlayer::StopEffect(StopBehavior stopBehavior) {
    if (particle) particle->Stop(playWithChild, stopBehavior);
    DoRecycleControl();
}

void UIEffectPlayer::DoRecycleControl() {
    if (IsPlayingEffect()) particle->Stop(playWithChild, StopBehavior::StopEmittingAndClear);
    DoRecycle();
}

void UIEffectPlayer::DoRecycle() {
    if (!CreatedFromPool) return Self().Destroy();
    // A pooled copy lives on, and a wait left running could recycle it during its next use.
    coAutoReturn.Stop();
    if (particle) particle->Stop(playWithChild, StopBehavior::StopEmittingAndClear);
    ObjectPool::Recycle(Self());
}

Routine UIEffectPlayer::AutoReturn(float seconds) {
    co_await Seconds(seconds);
    DoRecycleControl();
}

SOLVANTA_COMPONENT(UIEffectPlayer);

}  // namespace solvanta
