/*
 * Tests whether a point is less than 200 units from the spot, and starts or stops a looping effect
 * there to match.
 */
#include "lobby/slot/UIDropArea.h"

#include "engine/assets/Binder.h"
#include "framework/pooling/ParticlePoolManager.h"

namespace solvanta {

bool UIDropArea::AmIInDropArea(Vec2 point) {
    const bool isNear = glm::distance(Self().position, point) < Tolerance;
    isNear ? PlayEffect() : ReturnEffect();
    return isNear;
}

void UIDropArea::PlayEffect() {
    if (!effect)
        effect = ParticlePoolManager::PlayParticle(ParticlePoolManager::Instance()->Particle_SlotLoop, Self(),
                                                   false);
    if (!effect->IsPlayingEffect()) effect->PlayEffect(false);
}

void UIDropArea::ReturnEffect() {
    // Emptying the field makes the next PlayEffect fetch a new player.
    if (effect) std::exchange(effect, {})->StopEffect();
}

SOLVANTA_COMPONENT(UIDropArea);

}  // namespace solvanta
