/*
 * Runs a piece from the start of its fall to its collection. SetBlockState starts the fall's
 * animation, PhysicsUpdate moves the piece and calls Land, and Land checks for the bottom.
 * moveOneRow links them: SetXY raises it, TryNextFX clears it after a beat, and PhysicsUpdate
 * holds still while it is set.
 */
#include "board/obstacles/BringDownBlock.h"

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

constexpr double BEAT_SECONDS = 0.1;
constexpr float LAST_ROW_SECONDS = 0.08f;

}  // namespace

void BringDownBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxBringDown", fxBringDown);
    bind.Field("animator", animator);
}

void BringDownBlock::SetData(BLOCK_COLOR_TYPE, int) {
    obstacleType = OBSTACLE_BLOCK_TYPE::BRING_DOWN;
    animator->SetFlag("BringDown3");
}

void BringDownBlock::SetXY(Coordi newCell) {
    // Using |= keeps a later SetXY from lowering the flag before TryNextFX has read it.
    moveOneRow |= newCell.row == cell.row - 1;
    ObstacleBlock::SetXY(newCell);
}

void BringDownBlock::SetBlockState(BLOCK_STATE_TYPE state) {
    using enum BLOCK_STATE_TYPE;
    // PANG is ignored here, so it cannot remove the piece this way; MarkForRemoval goes round this
    // check.
    if (!isLeftBottom() || (state != IDLE && state != DROP && state != COVER_PANG)) return;
    stateType = state;
    if (state == DROP) StartRoutine(TryNextFX());
}

Routine BringDownBlock::TryNextFX() {
    animator->SetFlag("BringDown1");
    co_await Seconds(BEAT_SECONDS);
    if (!std::exchange(moveOneRow, false) && IsFalling()) animator->SetFlag("BringDown2");
}

Vec2 BringDownBlock::RestingPosition() const {
    return CellPosition(cell);
}

// The piece counts as landed one row early, so only its picture falls through that last row.
void BringDownBlock::PhysicsUpdate() {
    if (!IsFalling() || moveOneRow) return;
    const float height = Self().position.y;
    if (!FallToward(RestingPosition() + Vec2(0, CELL_PIXELS))) return;

    Self().position = RestingPosition();
    // The body jumps to rest and the picture is pushed up by the same distance: a height of 90
    // above rest gives an offset of 90, which the tween brings to 0.
    fxBringDown->position.y = height - Self().position.y;
    tween::MoveY(fxBringDown, 0, LAST_ROW_SECONDS).SetEase(Ease::Linear);
    Land();
}

void BringDownBlock::Land() {
    stateType = BLOCK_STATE_TYPE::IDLE;
    animator->SetFlag("BringDown3");
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_BRINGDOWN);
    CollectIfAtBottom();
}

void BringDownBlock::CheckPangAfterCoverPang() {
    CollectIfAtBottom();
}

void BringDownBlock::CollectIfAtBottom() {
    // In row 0 the loop has nothing to check, and the piece counts as being at the bottom.
    for (int y = 0; y < cell.row; ++y) {
        if (Board().IsTileExist({cell.col, y})) return;
    }
    // Land and CheckPangAfterCoverPang both lead here; the exchange lets just one collecting
    // routine start.
    if (!std::exchange(isCollected, true)) StartRoutine(TryRowZeroPang());
}

Routine BringDownBlock::TryRowZeroPang() {
    co_await Seconds(BEAT_SECONDS);
    State().TryCollectGoalEffect(this);
    fxBringDown->SetActive(false);
    Tile().PangBringDownFX(RestingPosition());
    co_await Seconds(BEAT_SECONDS);

    MarkForRemoval();
    Board().PangBlocks(false);
}

SOLVANTA_COMPONENT(BringDownBlock);

}  // namespace solvanta
