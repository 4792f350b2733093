// A jar of jam, which takes only blasts of its own colour, or, without a colour, a salt shaker, which takes
// any.
#pragma once

#include "board/obstacles/FragileBlock.h"

namespace solvanta {

class SaltJamBlock : public FragileBlock {
public:
    void SetData(BLOCK_COLOR_TYPE color, int level) override;

private:
    bool IsSalt() const { return obstacleType == OBSTACLE_BLOCK_TYPE::SALT; }
    bool TakesBlast(BLOCK_COLOR_TYPE color) const override { return IsSalt() || color == colorType; }
    void ShowBreak() override;
};

}  // namespace solvanta
