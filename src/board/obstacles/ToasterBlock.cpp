/*
 * Answers hits with toasts and stays on the board. A hit sets needPang, PangFX trades it for a
 * MakeToast routine, and needPangFX keeps further hits out until that routine has finished its
 * wait. TryObstaclePang closes the wave by going back to IDLE instead of PANG.
 */
#include "board/obstacles/ToasterBlock.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/effects/GoalFlight.h"
#include "engine/Prelude.h"
#include "engine/scene/Spawner.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr double TOASTING_SECONDS = 0.81;
constexpr Vec2 POPPED_TOAST{0, 1.4f * CELL_PIXELS};  // From its effect's origin.

}  // namespace

void ToasterBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    if (state == BLOCK_STATE_TYPE::IDLE) needPang = false;
    // Other states are ignored, so a call to remove or drop the toaster has no effect.
    if (state == BLOCK_STATE_TYPE::IDLE || state == BLOCK_STATE_TYPE::OBSTACLE_PANG) stateType = state;
}

bool ToasterBlock::TryCollectObstacle(BLOCK_COLOR_TYPE) {
    // A wave counts once, so in a slow one a second toast would lower the display below the real count.
    const bool hasToastedThisWave = stateType == BLOCK_STATE_TYPE::OBSTACLE_PANG && !needPang;
    if (!needPangFX || hasToastedThisWave) return false;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    needPang = true;
    return true;
}

bool ToasterBlock::TryObstaclePang() {
    // The effect has to come before IDLE, which would wipe out a hit that has no toast yet.
    PangFX();
    SetBlockState(BLOCK_STATE_TYPE::IDLE);
    return true;
}

void ToasterBlock::PangFX() {
    using enum IngameStateManager::GAME_STATE;
    // In the finale no toast is made, though TryObstaclePang still answers true.
    if (State().GetGameState() == FINALE || State().GetGameState() == AFTER_FINALE) return;
    // The order of the test matters: needPang is used up only when a toast can start.
    if (needPangFX && std::exchange(needPang, false)) StartRoutine(MakeToast());
}

Routine ToasterBlock::MakeToast() {
    needPangFX = false;
    Board().SetToasterFxTime(true);
    const Ref<Object> toast = Board().Pool().Spawn("FX_ToasterA", {}, Self());
    toast->Get<Animator>()->SetFlag("Toaster1");
    ShowIdleSprite(false);
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_TOAST);
    co_await Seconds(TOASTING_SECONDS);

    // Hits, the board's toaster time and the picture are restored before the goal is looked up, so
    // the early return below cannot leave them blocked.
    needPangFX = true;
    Board().SetToasterFxTime(false);
    ShowIdleSprite(true);
    const int goalIndex = State().GetToasterGoalIndex();
    const IngameGoalCode* goal = State().GetGoalCode(goalIndex);
    // Without a matching goal there is nowhere to fly, and the toast goes back to the pool.
    if (!goal || goal->obstacle != obstacleType) co_return Board().Pool().Despawn(toast);
    toast->Get<Animator>()->SetFlag("Toaster2");
    // The popped toast is drawn 1.4 cells above the effect's origin, so the origin must stop that
    // far below the goal for the toast to meet it.
    FlyToGoal(toast, State().GetToasterGoalPosition() - POPPED_TOAST, goalIndex);
}

SOLVANTA_COMPONENT(ToasterBlock);

}  // namespace solvanta
