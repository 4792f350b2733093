// An obstacle that grows into a neighbouring cell after every move in which no jelly broke.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class JellyBlock : public ObstacleBlock {
public:
    // How much jelly likes a cell.
    enum Room { NO_ROOM = -1, SPECIAL, PLAIN_BLOCK, EMPTY_TILE };

    // Where the jelly lies that spreads into a cell, by the direction that IsNextJelly gives.
    static constexpr std::array<Coordi, 4> SOURCES{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}}};

    static int Appeal(Coordi /*cell*/) { return NO_ROOM; }  // WAITING
    int CheckNextBlock() const { return NO_ROOM; }          // WAITING
    void Increase(Ref<BlockBase> /*replaced*/) {}           // WAITING
};

}  // namespace solvanta
