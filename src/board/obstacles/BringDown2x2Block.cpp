/*
 * Adapts the bring-down piece to four cells through its type, part and resting offset.
 */
#include "board/obstacles/BringDown2x2Block.h"

#include "board/GAME_STATIC_VARS.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void BringDown2x2Block::SetData(BLOCK_COLOR_TYPE color, int level) {
    // The base call writes BRING_DOWN, so the type is set after it.
    BringDownBlock::SetData(color, level);
    obstacleType = OBSTACLE_BLOCK_TYPE::BRING_DOWN_2X2;
    SetPart(level);
}

Vec2 BringDown2x2Block::RestingPosition() const {
    return CellPosition(cell, OFFSET_BRING_DOWN_2X2);
}

SOLVANTA_COMPONENT(BringDown2x2Block);

}  // namespace solvanta
