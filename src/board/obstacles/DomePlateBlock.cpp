/*
 * Tracks the dome by the hits it has left: closed 2, open 1, collected 0. TryCollectObstacle
 * gathers hits in pangFXCount, PangFX subtracts them and picks the animation, and TryRollbackState
 * puts an open dome back to 2 when a move passes without a hit.
 */
#include "board/obstacles/DomePlateBlock.h"

#include "board/IngameImageManager.h"
#include "board/Managers.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr float DOME_DESPAWN_SECONDS = 0.5f;

}  // namespace

void DomePlateBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxDomePlate", fxDomePlate);
}

void DomePlateBlock::SetData(BLOCK_COLOR_TYPE, int level) {
    obstacleType = OBSTACLE_BLOCK_TYPE::DOME_PLATE;
    idleSprite->sprite = Images().DomePlateBlock.at(level == 1 ? 0 : 1);
}

void DomePlateBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    stateType = Withstand(state, remainCount);
    if (!IsIdle()) return;
    needPang = false;
    pangFXCount = 0;
}

bool DomePlateBlock::TryCollectObstacle(BLOCK_COLOR_TYPE color) {
    // Until the wave is settled, further coloured hits are refused, while hits of NONE still add
    // up.
    if (needPang && color != BLOCK_COLOR_TYPE::NONE) return false;
    ++pangFXCount;
    needPang = true;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

bool DomePlateBlock::TryObstaclePang() {
    needPang = false;
    // Settles hits not yet shown; remainCount must be up to date before EndWave is given the
    // comparison.
    PangFX();
    pangThisTurn = true;
    return EndWave(remainCount == COLLECTED);
}

void DomePlateBlock::PangFX() {
    // Two hits at once take a closed dome from 2 to 0 and skip the open stage.
    const int hits = std::min(std::exchange(pangFXCount, 0), remainCount);
    if (hits == 0) return;
    remainCount -= hits;
    if (IsOpen()) return Show("Domeplate_B", SoundCommon::INGAME_OBSTACLE_DOME_OPEN);
    Show("Domeplate_C", SoundCommon::INGAME_OBSTACLE_DOME_COLLECT);
    State().TryCollectGoalEffect(this);
}

void DomePlateBlock::TryRollbackState() {
    // A move that hit the dome just clears the mark, so the dome stays open; the next move without
    // a hit closes it.
    if (std::exchange(pangThisTurn, false) || !IsOpen()) return;
    remainCount = CLOSED;
    Show("Domeplate_A", SoundCommon::INGAME_OBSTACLE_DOME_CLOSE);
}

void DomePlateBlock::Show(const char* flag, const char* sound) {
    ShowIdleSprite(false);
    fxDomePlate->Self().SetActive(true);
    fxDomePlate->SetFlag(flag);
    AudioController::Play(sound);
}

void DomePlateBlock::Pang() {
    DespawnAfter(DOME_DESPAWN_SECONDS);
}

SOLVANTA_COMPONENT(DomePlateBlock);

}  // namespace solvanta
