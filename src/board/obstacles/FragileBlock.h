// An obstacle that falls like a block and breaks at the first hit that it takes.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class FragileBlock : public ObstacleBlock {
public:
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override { return EndWave(true); }
    void PangFX() override;
    void Pang() override;

private:
    // Specials and items break every kind.
    virtual bool TakesBlast(BLOCK_COLOR_TYPE color) const = 0;
    virtual void ShowBreak() = 0;

    bool needShowPangFX = true;
};

}  // namespace solvanta
