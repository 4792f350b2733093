// A big pumpkin that takes three hits from specials or items. One source hits once, however many of its cells
// it crosses.
#pragma once

#include <vector>

#include "board/obstacles/Piece2x2.h"

namespace solvanta {

class Pumpkin2x2Block : public Piece2x2<ObstacleBlock> {
public:
    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void SetBlockState(BLOCK_STATE_TYPE state) override;
    bool CanDropableType() const override { return false; }
    bool TryCollectObstacle(BLOCK_COLOR_TYPE color) override;
    bool TryObstaclePang() override;
    void PangFX() override;
    void Pang() override;

    // After a hit: the cell of the special or item that dealt it.
    void SetDamageBaseXY(Coordi source);

private:
    void TakeDamage();

    Ref<Animator> fxPumpkin;
    int remainCount = 3;
    std::vector<Coordi> damageBases;
};

}  // namespace solvanta
