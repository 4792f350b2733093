// A big pumpkin that takes three hits from specials or items.
#pragma once

#include "board/obstacles/ObstacleBlock.h"

namespace solvanta {

class Pumpkin2x2Block : public ObstacleBlock {
public:
    void SetDamageBaseXY(Coordi /*source*/) {}  // WAITING
};

}  // namespace solvanta
