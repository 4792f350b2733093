// One goal of the level being played, and how much of it is left.
#pragma once

#include <string>

#include "board/BoardTypes.h"
#include "engine/render/Sprite.h"

namespace solvanta {

struct IngameGoalCode {
    Sprite sprite;
    OBSTACLE_BLOCK_TYPE obstacle = OBSTACLE_BLOCK_TYPE::NONE;
    BLOCK_COLOR_TYPE color = BLOCK_COLOR_TYPE::NONE;
    int count = 0;  // Below 0 once more was collected than asked for.
    std::string code;
};

}  // namespace solvanta
