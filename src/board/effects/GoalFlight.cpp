/*
 * Moves the object out of the board's shaken layers, lifts it to the HUD and lets a single jump
 * carry it to the icon. The goal is counted on landing, not at the start, so its display trails
 * the collecting by the flight's length.
 */
#include "board/effects/GoalFlight.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "engine/scene/Spawner.h"
#include "engine/tween/Tween.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float DIP = -2 * CELL_PIXELS;
constexpr int ORDER = 6;  // Above the goal panel and its numbers.

}  // namespace

void FlyToGoal(Ref<Object> object, Vec2 screenPoint, int goalIndex) {
    object->SetParentKeepingPlace(Board().Self());  // Out of the shake's reach.
    object->layer = Layer::Hud;
    object->order = ORDER;
    tween::Jump(object, screenPoint, DIP, 1, GOAL_FLIGHT_SECONDS)
        .SetEase(Ease::InSine)
        .OnComplete({object, [object, goalIndex] {
                         State().TryCollectGoalCount(goalIndex);
                         Board().Pool().Despawn(object);
                     }});
}

}  // namespace solvanta
