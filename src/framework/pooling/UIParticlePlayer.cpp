/*
 * Starts and stops one particle system, which the update polls so that the object is put away once
 * nothing plays. SoftStop leaves the rest to that poll, while HardStop recycles at once.
 */
#include "framework/pooling/UIParticlePlayer.h"

#include "engine/assets/Binder.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta {

void UIParticlePlayer::Bind(Binder& bind) {
    bind.Field("MainParticle", MainParticle);
    bind.Field("CreatedFromPool", CreatedFromPool);
}

void UIParticlePlayer::Play() {
    Acting = true;
    MainParticle->Play();
}

void UIParticlePlayer::PlayWithoutParent() {
    MainParticle->Self().SetParentKeepingPlace({});
    Play();
}

void UIParticlePlayer::SoftStop() {
    // Acting stays set, so a HardStop can still follow.
    if (Acting) DoStop();
}

void UIParticlePlayer::HardStop() {
    if (!Acting) return;
    DoStop();
    DoRecycle();
}

void UIParticlePlayer::DoRecycleControl() {
    if (!MainParticle->IsPlaying()) DoRecycle();
}

void UIParticlePlayer::DoRecycle() {
    if (!CreatedFromPool) return Self().Destroy();
    MainParticle->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    // A reused copy ignores both stops until it is played again.
    Acting = false;
    ObjectPool::Recycle(Self());
}

SOLVANTA_COMPONENT(UIParticlePlayer);

}  // namespace solvanta
