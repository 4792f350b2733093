// What rockets, TNT and UFOs share: the tap rule, the lock after their creation and the combination hint.
#pragma once

#include "board/pieces/BlockBase.h"

namespace solvanta {

class SpecialBlock : public BlockBase {
public:
    void Bind(Binder& bind) override;

    bool ClickBlock() final;
    // False while a tap would be refused.
    bool CanFire() const;

    void SetActiveHint(bool activeHint) { isActiveHint = activeHint; }
    void UpdateHintFX();
    void RemoveHintFX();

    virtual void ShowTNTxRocketPangFX() {}

protected:
    // Hands a tap that was taken to level play.
    virtual void Fire() = 0;

    // Refuses taps while the creation animation plays.
    void LockFor(double seconds);

private:
    Routine Unlock(double seconds);

    Ref<Object> fxHint;
    bool isActiveHint = false;
    bool doingFX = false;
};

}  // namespace solvanta
