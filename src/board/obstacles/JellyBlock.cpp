/*
 * Lets a jelly break in a single wave and spread into the cells around it. CheckNextBlock rates a
 * jelly's surroundings through Appeal. Increase is then called on the new, still hidden jelly,
 * while the spreading effect belongs to the neighbour that it grows from. Two timed routines of
 * equal length swap the old block for the jelly and clear the effect.
 */
#include "board/obstacles/JellyBlock.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/tiles/TileBase.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {
namespace {

// Both routines wait this long, so the swallowed block goes and the new jelly appears as the
// spreading effect ends.
constexpr double SPREAD_SECONDS = 0.8;
constexpr float JELLY_DESPAWN_SECONDS = 0.1f;

// In the order of SOURCES.
constexpr std::array SPREAD_FLAGS{"JellyLeft", "JellyRight", "JellyUp", "JellyDown"};

}  // namespace

void JellyBlock::Bind(Binder& bind) {
    ObstacleBlock::Bind(bind);
    bind.Field("fxJelly", fxJelly);
}

void JellyBlock::SetData(BLOCK_COLOR_TYPE, int level) {
    obstacleType = OBSTACLE_BLOCK_TYPE::JELLY;
    ShowIdleSprite(level == 0);
}

bool JellyBlock::TryCollectObstacle(BLOCK_COLOR_TYPE) {
    // The old state has to be read before the next line overwrites it. A further hit in the same
    // wave finds OBSTACLE_PANG and does not arm the effect again once PangFX has shown it.
    needPangFX |= stateType != BLOCK_STATE_TYPE::OBSTACLE_PANG;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

bool JellyBlock::TryObstaclePang() {
    // Does nothing if the effect of this hit has already been shown.
    PangFX();
    return EndWave(true);
}

void JellyBlock::PangFX() {
    if (!std::exchange(needPangFX, false)) return;
    ShowIdleSprite(false);
    Tile().PangJellyBlockFX();
}

void JellyBlock::Pang() {
    DespawnAfter(JELLY_DESPAWN_SECONDS);
}

int JellyBlock::Appeal(Coordi cell) {
    const Ref<BlockBase> block = Board().GetBlock(cell);
    // A missing block alone does not mean room: the cell must also have a tile, or it lies outside
    // the playable shape.
    if (!block) return Board().IsTileExist(cell) ? EMPTY_TILE : NO_ROOM;
    if (block->IsObstacle() || block->HasHardCover()) return NO_ROOM;
    return block->IsSpecial() ? SPECIAL : PLAIN_BLOCK;
}

int JellyBlock::CheckNextBlock() const {
    int best = NO_ROOM;
    // A jelly under a hard cover offers no room, whatever lies beside it.
    if (HasHardCover()) return best;
    for (Coordi next : cell.Neighbours()) best = std::max(best, Appeal(next));
    return best;
}

// The board runs both waits: taps are refused until they end, and a jelly might not live that long.
void JellyBlock::Increase(Ref<BlockBase> prevbb) {
    Board().StartRoutine(TryIncreaseFX(this, prevbb));
    // The direction indexes SOURCES and SPREAD_FLAGS alike. For 0 the source lies one column to
    // the right, {1, 0}, and its effect runs left, "JellyLeft".
    const int direction = Board().IsNextJelly(cell);
    if (direction >= 0) {
        Board().GetBlock(cell + SOURCES[direction]).As<JellyBlock>()->ShowIncreaseFX(direction);
    } else {
        // Without a source there is no effect to hide, but the wait must still run, since its end
        // clears the board's jelly time and adds to the goal.
        Board().StartRoutine(TryHideFX({}));
    }
}

void JellyBlock::ShowIncreaseFX(int direction) {
    // SOURCES points from the target to the source, so it is subtracted to get back. A jelly in
    // row 3 spreading up (direction 2) has target row 3 - (-1) = 4 and order -34 + 8 + 1 = -25,
    // one above that row's blocks.
    const int targetRow = cell.row - SOURCES[direction].row;
    fxJelly->Self().order = baseSortOrder + 2 * targetRow + 1;  // Just above the block that it swallows.
    fxJelly->Self().SetActive(true);
    fxJelly->SetFlag(SPREAD_FLAGS[direction]);
    AudioController::Play(SoundCommon::INGAME_OBSTACLE_JELLY_ADD);
    Board().StartRoutine(TryHideFX(fxJelly->Self()));
}

Routine JellyBlock::TryIncreaseFX(Ref<JellyBlock> jelly, Ref<BlockBase> prevbb) {
    co_await Seconds(SPREAD_SECONDS);
    if (prevbb) prevbb->Despawn();
    // The jelly may have left its cell during the wait, and then it must not become visible again.
    if (jelly && jelly->IsOnBoard()) jelly->ShowIdleSprite(true);
}

Routine JellyBlock::TryHideFX(Ref<Object> effect) {
    co_await Seconds(SPREAD_SECONDS);
    if (effect) effect->SetActive(false);
    Board().SetJellyFxTime(false);
    State().AddJellyGoal();
}

SOLVANTA_COMPONENT(JellyBlock);

}  // namespace solvanta
