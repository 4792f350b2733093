// A pumpkin that only a special or an item breaks.
#pragma once

#include "board/obstacles/FragileBlock.h"

namespace solvanta {

class PumpkinBlock : public FragileBlock {
public:
    void SetData(BLOCK_COLOR_TYPE, int) override { obstacleType = OBSTACLE_BLOCK_TYPE::PUMPKIN; }

private:
    bool TakesBlast(BLOCK_COLOR_TYPE) const override { return false; }
    void ShowBreak() override;
};

}  // namespace solvanta
