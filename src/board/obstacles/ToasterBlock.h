// A fixed obstacle that never leaves. Each hit makes a toast, which jumps to its goal.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class ToasterBlock : public ObstacleBlock {
public:
    void SetData(BLOCK_COLOR_TYPE, int) override { obstacleType = OBSTACLE_BLOCK_TYPE::TOASTER; }
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool CanDropableType() const override { return false; }
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;

private:
    Routine MakeToast();

    bool needPangFX = true;  // False while a toast is in the making.
    bool needPang = false;   // A hit has not had its toast yet.
};

}  // namespace solvanta
