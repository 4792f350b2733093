// The base of the pieces that are neither colour blocks nor specials.
//
// A hit is recorded by TryCollectObstacle, shown by PangFX and resolved by the next gravity pass. Setting an
// obstacle IDLE forgets the recorded hits, which is how a refused tap leaves no trace.
#pragma once

#include "board/pieces/BlockBase.h"

namespace solvanta {

class ObstacleBlock : public BlockBase {
public:
    // Resolves the recorded hits. True when the obstacle counts for the goals and, unless it is a toaster,
    // goes.
    virtual bool TryObstaclePang() { return false; }
};

}  // namespace solvanta
