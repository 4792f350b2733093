// The special that clears its row or its column, and turns from one to the other after every move.
#pragma once

#include "board/pieces/SpecialBlock.h"

namespace solvanta {

class Animator;

class RocketBlock : public SpecialBlock {
public:
    void Bind(Binder& bind) override;

    // The level is one of the ROCKET_LEVEL values.
    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void PangCombo() override;
    void ChangeDirection();

    void ShowPangFX();
    void ShowTNTxRocketPangFX() override;
    void ShowRocketxRocketPangFX();

private:
    void Fire() override;

    Ref<Animator> fxRocket;
    bool needChangeDirection = true;
    float rotateDegree = 0;
};

}  // namespace solvanta
