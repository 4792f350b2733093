// A particle effect that puts itself away as soon as it no longer plays.
#pragma once

#include "engine/anim/ParticleSystem.h"

namespace solvanta {

class UIParticlePlayer : public Component {
public:
    bool Acting = false;
    bool CreatedFromPool = false;
    Ref<ParticleSystem> MainParticle;

    void Bind(Binder& bind) override;
    virtual void Play();
    void PlayWithoutParent();

    // A soft stop lets the particles in the air fly to their end.
    void SoftStop();
    void HardStop();

protected:
    void Update() override { DoRecycleControl(); }
    virtual void DoRecycleControl();
    virtual void DoRecycle();
    virtual void DoStop() { MainParticle->Stop(); }
};

}  // namespace solvanta
