// The special that blasts the cells around it twice, and stays armed, even through a fall, in between.
#pragma once

#include "board/pieces/SpecialBlock.h"

namespace solvanta {

class Animator;

class TNTBlock : public SpecialBlock {
public:
    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    void PangCombo() override;

    // Becomes the centre of a combination of two TNT.
    void AsClickTNTxTNT();

    void ShowPangFX(bool isFirst);
    void ShowTNTxTNTPangFX(bool isFirst);
    void ShowTNTxRocketPangFX() override;

private:
    void Fire() override;
    void Land() override;
    void OnGatheredAround() override;
    void OnFlownIn(bool ufoRemove) override;
    void Ignite(const char* flag, const char* armedFlag, const char* sound);
    Routine SecondBlast();

    Ref<Animator> fxTNT;
    TNT_BLAST clickResult = TNT_BLAST::NONE;
};

}  // namespace solvanta
