// A stand of nine cans over four cells. Every hit knocks one down, and the stand falls with the last.
#pragma once

#include <vector>

#include "board/obstacles/Piece2x2.h"

namespace solvanta {

class CanBlock : public Piece2x2<ObstacleBlock> {
public:
    static constexpr int CAN_COUNT = 9;

    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool CanDropableType() const override { return false; }
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

private:
    void KnockCans();

    Ref<Animator> animatorShowcase;
    std::vector<Ref<Animator>> animatorCan;  // The last goes first.
    int remainCount = CAN_COUNT;
    int hitCount = 0;
};

}  // namespace solvanta
