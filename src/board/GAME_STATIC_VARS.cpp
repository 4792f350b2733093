/*
 * Turns cells into pixels around the middle of the board: with no gaps, column 4 gives 400 - 400 =
 * 0 and column 0 gives -400 / 100 * 108 = -432.
 */
#include "board/GAME_STATIC_VARS.h"

#include "engine/core/RunState.h"

namespace solvanta {
namespace {

using Vars = GAME_STATIC_VARS;

Vec2 ToPixels(Vec2 cells, float anchor) {
    const Vec2 layout = cells * Vec2(Vars::BLOCK_DEFAULT_WIDTH, Vars::BLOCK_DEFAULT_HEIGHT) + anchor;
    return layout / static_cast<float>(Vars::MAP_SCALE) * CELL_PIXELS;
}

}  // namespace

GAME_STATIC_VARS& GAME_STATIC_VARS::Get() {
    return RunState<GAME_STATIC_VARS>();
}

void GAME_STATIC_VARS::CentreOn(Coordi min, Coordi max) {
    // For columns 0 to 6 the gap is (8 - 6 - 0) * 0.5 = 1, which moves the middle column 3 to 4,
    // where x is 0.
    MAP_WIDTH_GAP = (BOARD_SIZE - 1 - max.col - min.col) * 0.5f;
    MAP_HEIGHT_GAP = (BOARD_SIZE - 1 - max.row - min.row) * 0.5f;
}

Vec2 CellPosition(Coordi cell, Vec2 offset) {
    const Vars& vars = Vars::Get();
    return ToPixels(Vec2(cell.col + vars.MAP_WIDTH_GAP, cell.row + vars.MAP_HEIGHT_GAP) + offset,
                    Vars::MAP_ANCHOR);
}

Vec2 ItemQueuePosition() {
    return ToPixels({0, BOARD_SIZE + 0.5f}, Vars::MAP_ITEM_QUEUE_ANCHOR);
}

}  // namespace solvanta
