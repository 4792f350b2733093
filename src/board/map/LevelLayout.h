// A level's five strings, parsed and checked: everything that the board needs before it spawns a piece.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/BoardTypes.h"

namespace solvanta {

struct LevelData;

inline constexpr int MAX_GOALS = 4;

// Its message names the level and the item at fault.
struct InvalidLevel : std::runtime_error {
    using runtime_error::runtime_error;
};

// One entry of a column's refill table.
struct IngameDropRate {
    std::string name;
    int number = 0;  // The sum of the weights up to and including this entry's.
};

struct LevelLayout {
    struct Goal {
        int slot = 0;
        std::string code;
        int count = 0;
    };

    struct Cell {
        bool hasTile = false;
        std::string block;  // A map code, or empty. The parts of 2 x 2 pieces are filled in.
        std::string cover;
    };

    // Throws InvalidLevel.
    static LevelLayout Parse(const LevelData& level);

    const Cell& At(Coordi cell) const { return cells[cell.Index()]; }

    int goalNum = 0;  // The number of '/' in the goal string, whatever stands between them.
    std::vector<Goal> goals;
    std::array<Cell, CELL_COUNT> cells;
    // The corners of the tiles that the board string names; the board is centred on them.
    Coordi min;
    Coordi max;
    std::array<std::vector<IngameDropRate>, BOARD_SIZE> dropRates;
    std::array<std::vector<std::string>, BOARD_SIZE> dropBlocks;
};

}  // namespace solvanta
