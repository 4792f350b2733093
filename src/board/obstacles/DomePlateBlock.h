// A plate under a dome, which opens at one hit and closes again unless the next move hits it too.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class DomePlateBlock : public ObstacleBlock {
public:
    void TryRollbackState() {}  // WAITING
};

}  // namespace solvanta
