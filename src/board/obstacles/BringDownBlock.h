// A piece that no blast destroys. It is collected on the lowest tile of its column.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class BringDownBlock : public ObstacleBlock {
public:
    // WAITING: the piece itself, with IsAboutToBeCollected; the 2 x 2 piece also overrides isLeftBottom.
    void CheckPangAfterCoverPang() {}
};

}  // namespace solvanta
