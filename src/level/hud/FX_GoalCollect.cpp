/*
 * Restarts a bounce and a particle burst on every play, and counts overlapping plays so that only
 * the last timer to run out switches both off.
 */
#include "level/hud/FX_GoalCollect.h"

#include "engine/Prelude.h"

namespace solvanta {
namespace {

constexpr float PLAY_SECONDS = 0.7f;

}  // namespace

void FX_GoalCollect::Bind(Binder& bind) {
    bind.Field("collectAnimator", collectAnimator);
    bind.Field("collectParticle", collectParticle);
}

void FX_GoalCollect::Play() {
    collectAnimator->Play("Collect");
    collectParticle->SetActive(false);
    collectParticle->SetActive(true);
    ++runningPlays;
    tween::After(PLAY_SECONDS, {this, &FX_GoalCollect::Stop});
}

void FX_GoalCollect::Stop() {
    // With two plays running, the first timer leaves 1 and changes nothing.
    if (--runningPlays > 0) return;
    collectParticle->SetActive(false);
    collectAnimator->Stop();
}

SOLVANTA_COMPONENT(FX_GoalCollect);

}  // namespace solvanta
