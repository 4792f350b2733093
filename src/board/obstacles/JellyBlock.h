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

    static int Appeal(Coordi cell);

    void Bind(Binder& bind) override;

    // Any level but 0 stays hidden until it has grown.
    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    bool CanDropableType() const override { return false; }
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

    // The best room among its neighbours.
    int CheckNextBlock() const;
    // Grows out of a neighbour, over the block that had its cell, if any.
    void Increase(Ref<BlockBase> prevbb);

private:
    void ShowIncreaseFX(int direction);
    static Routine TryIncreaseFX(Ref<JellyBlock> jelly, Ref<BlockBase> prevbb);
    static Routine TryHideFX(Ref<Object> effect);

    Ref<Animator> fxJelly;
    bool needPangFX = false;
};

}  // namespace solvanta
