// Something that lies over the block of one tile and never falls: a bubble or ice.
#pragma once

#include "board/BoardTypes.h"
#include "engine/scene/Object.h"

namespace solvanta {

class BlockCoverBase : public Component {
public:
    // The drawing order of row 0: just above that row's blocks.
    static constexpr int baseSortOrder = -33;

    void Bind(Binder& bind) override;

    virtual OBSTACLE_BLOCK_TYPE GetObstacle() const = 0;
    // A hard cover locks its block and takes a hit in its place; a soft one goes with it.
    virtual bool IsHardCover() const { return false; }

    Coordi GetCell() const { return cell; }
    void SetXY(Coordi newCell) { cell = newCell; }
    virtual void SetSortingOrder(int row);
    virtual void SetBlockCoverOrderUp();
    virtual void SetBlockCoverOrderOriginal();

    // Breaks, the first time it is called.
    void PangBlockCoverFX();
    // True the first time, for whoever counts it for the goals.
    bool MarkCollected() { return !std::exchange(isCollected, true); }

private:
    Ref<Object> idleSprite;
    Coordi cell;
    int originalSortingOrder = baseSortOrder;
    bool isNeedPangFX = true;
    bool isCollected = false;
};

// Drawn above all rows, because blocks fall through it.
class BubbleBlockCover : public BlockCoverBase {
public:
    OBSTACLE_BLOCK_TYPE GetObstacle() const override { return OBSTACLE_BLOCK_TYPE::BUBBLE; }
    void SetSortingOrder(int) override {}
    void SetBlockCoverOrderUp() override { Self().order = RAISED_ORDER; }
    void SetBlockCoverOrderOriginal() override { Self().order = RESTING_ORDER; }

private:
    static constexpr int RESTING_ORDER = -10;
    static constexpr int RAISED_ORDER = 20;
};

class IceCubeBlockCover : public BlockCoverBase {
public:
    OBSTACLE_BLOCK_TYPE GetObstacle() const override { return OBSTACLE_BLOCK_TYPE::ICECUBE; }
    bool IsHardCover() const override { return true; }
};

}  // namespace solvanta
