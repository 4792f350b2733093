// The plain colour block that the player taps. Its picture shows which special its group would leave.
#pragma once

#include "board/pieces/BlockBase.h"

namespace solvanta {

class Animator;

class GenericBlock : public BlockBase {
public:
    void Bind(Binder& bind) override;

    void SetData(BLOCK_COLOR_TYPE color, int level) override;
    bool ClickBlock() override;
    void ChangeClusterImage(int count) override;
    bool isNeedClusterColorSet() const override { return isClusterRandom; }
    void Pang() override;
    void PangFX() override;

    // After the interval, trembles in a UFO's beam.
    void PangReadyFX(float interval);

private:
    enum class Hint { None, Rocket, TNT, UFO, Count };

    void ShowAnimAfterDrop() override;
    void FailMatch();
    void Show(Hint hint);

    Ref<Animator> fxBlock;
    bool isClusterRandom = false;
    bool needShowPangFX = true;
    double dropFXEnd = 0;
};

}  // namespace solvanta
