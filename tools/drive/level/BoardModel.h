// What a player sees of the board, as a plain value that the bot can try moves on.
#pragma once

#include <array>
#include <vector>

#include "board/BoardTypes.h"

namespace solvanta::drive {

struct BoardModel {
    struct Cell {
        bool hasTile = false;
        bool hasBlock = false;
        bool falls = true;
        bool ice = false;
        bool bubble = false;
        bool isOpenDome = false;
        ObjectType type;

        bool IsSpecial() const { return type.specialType != SPECIAL_BLOCK_TYPE::NONE; }
        bool IsObstacle() const { return type.obstacleType != OBSTACLE_BLOCK_TYPE::NONE; }
        bool IsBringDown() const {
            return type.obstacleType == OBSTACLE_BLOCK_TYPE::BRING_DOWN ||
                   type.obstacleType == OBSTACLE_BLOCK_TYPE::BRING_DOWN_2X2;
        }
        bool IsFreePlain() const { return hasBlock && !ice && !IsSpecial() && !IsObstacle(); }
        bool IsFreeSpecial() const { return hasBlock && !ice && IsSpecial(); }
    };

    // A goal that is still open.
    struct Goal {
        OBSTACLE_BLOCK_TYPE obstacle;
        BLOCK_COLOR_TYPE color;
        int count;
    };

    // A cell without a tile for anything off the board.
    const Cell& At(Coordi cell) const;

    // The free plain blocks of one colour, or the free specials, that touch each other from this cell on.
    std::vector<Coordi> Group(Coordi start) const;

    // Takes the blocks away and lets the rest fall. What would come in from above is unknown and stays empty.
    void Remove(const std::vector<Coordi>& removed);

    std::array<Cell, CELL_COUNT> cells;
    std::vector<Goal> goals;
    int moves = 0;
};

}  // namespace solvanta::drive
