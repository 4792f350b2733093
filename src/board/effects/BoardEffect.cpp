/*
 * Takes the effect from the board's pool and schedules its return at once, so callers should not
 * rely on the result after the given seconds.
 */
#include "board/effects/BoardEffect.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Spawner.h"

namespace solvanta {

Ref<Object> PlayBoardEffect(std::string_view name, Vec2 position, float seconds, std::string_view flag) {
    const Ref<Object> effect = Board().Pool().Spawn(name, position);
    if (!flag.empty()) effect->Get<Animator>()->SetFlag(flag);
    Board().Pool().DespawnAfter(effect, seconds);
    return effect;
}

}  // namespace solvanta
