// What each goal code asks the player to collect, and the picture that stands for it.
#pragma once

#include <span>
#include <string_view>

#include "board/BoardTypes.h"

namespace solvanta {

struct GoalKind {
    std::string_view code;
    OBSTACLE_BLOCK_TYPE obstacle;
    BLOCK_COLOR_TYPE color;
    std::string_view sprite;
};

std::span<const GoalKind> GoalKinds();

// Null for an unknown code.
const GoalKind* FindGoalKind(std::string_view code);

}  // namespace solvanta
