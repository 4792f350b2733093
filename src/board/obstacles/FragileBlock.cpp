/*
 * Breaks at one accepted hit and shows the break a single time, whether PangFX or Pang comes
 * first.
 */
#include "board/obstacles/FragileBlock.h"

namespace solvanta {
namespace {

constexpr float FRAGILE_DESPAWN_SECONDS = 3;

}  // namespace

bool FragileBlock::TryCollectObstacle(BLOCK_COLOR_TYPE color) {
    // NONE skips the kind's own colour test.
    if (color != BLOCK_COLOR_TYPE::NONE && !TakesBlast(color)) return false;
    SetBlockState(BLOCK_STATE_TYPE::OBSTACLE_PANG);
    return true;
}

void FragileBlock::PangFX() {
    if (!std::exchange(needShowPangFX, false)) return;
    ShowIdleSprite(false);
    ShowBreak();
}

void FragileBlock::Pang() {
    PangFX();
    DespawnAfter(FRAGILE_DESPAWN_SECONDS);
}

}  // namespace solvanta
