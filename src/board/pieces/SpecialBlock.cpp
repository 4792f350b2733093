/*
 * Decides whether a special block accepts a tap, and passes an accepted one to the derived class
 * through Fire. LockFor closes this gate for a while by raising doingFX, which CanFire tests and
 * the Unlock routine lowers again.
 */
#include "board/pieces/SpecialBlock.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void SpecialBlock::Bind(Binder& bind) {
    BlockBase::Bind(bind);
    bind.Field("fxHint", fxHint);
}

bool SpecialBlock::CanFire() const {
    return !HasHardCover() && !doingFX && IsIdle() && !Board().isAnyDropState();
}

bool SpecialBlock::ClickBlock() {
    if (!CanFire()) return false;
    // The state changes before Fire, so level play already finds the block matched.
    SetBlockState(BLOCK_STATE_TYPE::MATCHED);
    Fire();
    return true;
}

void SpecialBlock::UpdateHintFX() {
    fxHint->SetActive(isActiveHint);
}

void SpecialBlock::RemoveHintFX() {
    isActiveHint = false;
    UpdateHintFX();
}

void SpecialBlock::LockFor(double seconds) {
    doingFX = true;
    StartRoutine(Unlock(seconds));
}

Routine SpecialBlock::Unlock(double seconds) {
    co_await Seconds(seconds);
    doingFX = false;
}

}  // namespace solvanta
