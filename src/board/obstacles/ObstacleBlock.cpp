/*
 * Binds and plays the optional landing effect, and ends waves through the virtual SetBlockState,
 * so that a derived piece can still adjust the state.
 */
#include "board/obstacles/ObstacleBlock.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void ObstacleBlock::Bind(Binder& bind) {
    BlockBase::Bind(bind);
    bind.Optional("fxLanding", fxLanding);
}

void ObstacleBlock::ShowAnimAfterDrop() {
    if (fxLanding) fxLanding->Play("Land");
}

bool ObstacleBlock::EndWave(bool isGone) {
    SetBlockState(isGone ? BLOCK_STATE_TYPE::PANG : BLOCK_STATE_TYPE::IDLE);
    return isGone;
}

}  // namespace solvanta
