// A particle effect that can put itself away when it has played.
#pragma once

#include "engine/anim/ParticleSystem.h"

namespace solvanta {

class UIEffectPlayer : public Component {
public:
    using StopBehavior = ParticleSystem::StopBehavior;

    Ref<ParticleSystem> particle;
    bool playWithChild = true;
    bool CreatedFromPool = false;
    bool AutoReturnToPool = false;

    void Bind(Binder& bind) override;
    void PoolSetting(bool createFromPool, bool autoReturn);
    bool IsPlayingEffect() const { return particle && particle->IsPlaying(); }

    // Returns how many seconds the effect lasts.
    float PlayEffect(bool autoReturn);

    // Both put the effect away: back into its pool, or else it is destroyed.
    virtual void StopEffect(StopBehavior stopBehavior = StopBehavior::StopEmittingAndClear);
    void DoRecycleControl();
    void DoRecycle();

private:
    Routine AutoReturn(float seconds);

    RoutineHandle coAutoReturn;
};

}  // namespace solvanta
