// The special that takes every block of its colour. Other blasts only shake it.
#pragma once

#include "board/pieces/SpecialBlock.h"

namespace solvanta {

class Animator;

class UFOBlock : public SpecialBlock {
public:
    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void PangCombo() override;
    void Pang() override;

    void ShakeUFO();
    void ShowPangReadyFX();
    void ShowPangFX();
    void ShowUFOxUFOFX();

private:
    void Fire() override;
    void OnFlownIn(bool ufoRemove) override;

    Ref<Animator> fxUFO;
    Ref<SpriteRenderer> fxUFOSprite;
};

}  // namespace solvanta
