// The words that the board and level play share: cells, and the kinds and states of pieces.
#pragma once

#include <array>
#include <string_view>

namespace solvanta {

enum class BLOCK_COLOR_TYPE { NONE = -2, RANDOM, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, MAX };

enum class SPECIAL_BLOCK_TYPE { NONE = 1, ROCKET_HOR = 2, ROCKET_VER = 3, TNT = 5, UFO = 7 };

enum class OBSTACLE_BLOCK_TYPE {
    NONE = -1,
    JAM_RED,
    JAM_ORANGE,
    JAM_YELLOW,
    JAM_GREEN,
    JAM_BLUE,
    JAM_PURPLE,
    SALT,
    POPCORN,
    BRING_DOWN,
    BRING_DOWN_2X2,
    CHOCOLATE,
    TOASTER,
    BUBBLE,
    COLORED_CHOCOLATE,
    ICECUBE,
    JELLY,
    ROCKET,  // The specials have a kind here so that they can be goals.
    TNT,
    UFO,
    CAN,
    DOME_PLATE,
    PUMPKIN,
    PUMPKIN_2X2,
};

enum class BLOCK_STATE_TYPE {
    IDLE,                // At rest; the only state that takes a tap.
    PANG,                // Hit; the next gravity pass counts and removes it.
    DROP,                // Falling toward its tile.
    GENERAL_COMBINE,     // In a tapped group.
    SPECIAL_COMBINE,     // A special joining the combination of a tapped one.
    MATCHED,             // A special that is firing.
    READY_TO_PANG,       // A special that was hit and will fire; it holds up its column meanwhile.
    ALL_COMBINE,         // Gathering into the cell of a new special or a combination.
    OBSTACLE_PANG,       // An obstacle that was hit; the gravity pass asks it what happens.
    PANG_WITHOUT_SCORE,  // Gathered; removed like PANG, but without crumbling.
    COVER_PANG,          // Its ice was hit; the gravity pass breaks the ice.
};

// How a TNT went off: alone, or as the centre of a combination with another TNT.
enum class TNT_BLAST { NONE, SINGLE, DOUBLE };

std::string_view ToString(BLOCK_STATE_TYPE state);

inline constexpr int COLOR_COUNT = static_cast<int>(BLOCK_COLOR_TYPE::MAX);
inline constexpr int BOARD_SIZE = 9;
inline constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;

// The smallest groups that blast, and that leave each special.
inline constexpr int BLAST_GROUP = 2;
inline constexpr int ROCKET_GROUP = 5;
inline constexpr int TNT_GROUP = 7;
inline constexpr int UFO_GROUP = 9;

constexpr bool IsRealColor(BLOCK_COLOR_TYPE color) {
    return color >= BLOCK_COLOR_TYPE::RED && color < BLOCK_COLOR_TYPE::MAX;
}

// The letter that stands for a real colour in the names of effects.
constexpr char ColorLetter(BLOCK_COLOR_TYPE color) {
    return "ROYGBV"[static_cast<int>(color)];
}

// The kind of goal that a piece counts for: every jam is one goal, and so are both sizes of a piece.
constexpr OBSTACLE_BLOCK_TYPE GoalKindOf(OBSTACLE_BLOCK_TYPE obstacle) {
    using enum OBSTACLE_BLOCK_TYPE;
    if (obstacle >= JAM_RED && obstacle <= JAM_PURPLE) return JAM_RED;
    if (obstacle == BRING_DOWN_2X2) return BRING_DOWN;
    return obstacle == PUMPKIN_2X2 ? PUMPKIN : obstacle;
}

constexpr OBSTACLE_BLOCK_TYPE GoalKindOf(SPECIAL_BLOCK_TYPE special) {
    if (special == SPECIAL_BLOCK_TYPE::UFO) return OBSTACLE_BLOCK_TYPE::UFO;
    return special == SPECIAL_BLOCK_TYPE::TNT ? OBSTACLE_BLOCK_TYPE::TNT : OBSTACLE_BLOCK_TYPE::ROCKET;
}

// A cell: columns count from the left, rows from the bottom.
struct Coordi {
    int col = 0;
    int row = 0;

    constexpr bool operator==(const Coordi&) const = default;
    constexpr Coordi operator+(Coordi offset) const { return {col + offset.col, row + offset.row}; }
    constexpr bool OnBoard() const { return col >= 0 && col < BOARD_SIZE && row >= 0 && row < BOARD_SIZE; }
    // The cell's place in ALL_CELLS and in a level's board string.
    constexpr int Index() const { return col * BOARD_SIZE + row; }
    // Left, below, right and above; some may be off the board.
    constexpr std::array<Coordi, 4> Neighbours() const {
        return {{{col - 1, row}, {col, row - 1}, {col + 1, row}, {col, row + 1}}};
    }
};

// Column by column, each from the bottom up: the order of every scan of the board.
inline constexpr std::array<Coordi, CELL_COUNT> ALL_CELLS = [] {
    std::array<Coordi, CELL_COUNT> cells;
    for (int i = 0; i < CELL_COUNT; ++i) cells[i] = {i / BOARD_SIZE, i % BOARD_SIZE};
    return cells;
}();

// The cells of a 2 x 2 piece, from its bottom-left base: base, "lt", "rb", "rt".
inline constexpr std::array<Coordi, 4> PART_OFFSETS{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};

struct ObjectType {
    SPECIAL_BLOCK_TYPE specialType = SPECIAL_BLOCK_TYPE::NONE;
    BLOCK_COLOR_TYPE colorType = BLOCK_COLOR_TYPE::NONE;
    OBSTACLE_BLOCK_TYPE obstacleType = OBSTACLE_BLOCK_TYPE::NONE;
};

}  // namespace solvanta
