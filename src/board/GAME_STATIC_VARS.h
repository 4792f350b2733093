// Where cells lie on the screen.
#pragma once

#include "board/BoardTypes.h"
#include "engine/core/Math.h"

namespace solvanta {

// The board's rules measure in world units, one to a cell; the screen measures in pixels.
inline constexpr float CELL_PIXELS = 108;

struct GAME_STATIC_VARS {
    static constexpr int BLOCK_DEFAULT_WIDTH = 100;
    static constexpr int BLOCK_DEFAULT_HEIGHT = 100;
    static constexpr int MAP_ANCHOR = -400;
    static constexpr int MAP_SCALE = 100;
    static constexpr int MAP_ITEM_QUEUE_ANCHOR = -500;

    static GAME_STATIC_VARS& Get();

    // Sets the gaps so that the tiles between these corners are in the middle of the screen.
    void CentreOn(Coordi min, Coordi max);

    float MAP_WIDTH_GAP = 0;
    float MAP_HEIGHT_GAP = 0;
};

// The centre of a cell, moved by an offset in cells, in the space of the board's containers.
Vec2 CellPosition(Coordi cell, Vec2 offset = {});

// Where start boosters wait for a free cell.
Vec2 ItemQueuePosition();

// From the base cell of a 2 x 2 piece to where it is drawn.
inline constexpr Vec2 OFFSET_2X2{0.5f, 0.5f};
inline constexpr Vec2 OFFSET_BRING_DOWN_2X2{0.5f, 0.6f};

}  // namespace solvanta
