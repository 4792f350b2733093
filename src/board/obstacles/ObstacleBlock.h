// The base of the pieces that are neither colour blocks nor specials.
//
// A hit is recorded by TryCollectObstacle, shown by PangFX and resolved by the next gravity pass. Setting an
// obstacle IDLE forgets the recorded hits, which is how a refused tap leaves no trace.
#pragma once

#include "board/pieces/BlockBase.h"

namespace solvanta {

class Animator;

class ObstacleBlock : public BlockBase {
public:
    void Bind(Binder& bind) override;

    // Resolves the recorded hits. True when the obstacle counts for the goals and, unless it is a toaster,
    // goes.
    virtual bool TryObstaclePang() { return false; }

protected:
    void ShowAnimAfterDrop() override;

    // For the pieces that take several hits: while some are left, a call to remove one is only a hit.
    static BLOCK_STATE_TYPE Withstand(BLOCK_STATE_TYPE state, int remainCount) {
        return state == BLOCK_STATE_TYPE::PANG && remainCount > 0 ? BLOCK_STATE_TYPE::OBSTACLE_PANG : state;
    }

    // Ends a wave: the piece goes or comes to rest. Returns its argument, as TryObstaclePang's answer.
    bool EndWave(bool isGone);

private:
    Ref<Animator> fxLanding;  // Only on pieces that fall.
};

}  // namespace solvanta
