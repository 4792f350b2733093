// A level's goals as the popups show them: codes with counts, in the order of the level's goal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace solvanta {

struct GoalCount {
    std::string code;
    int count = 0;

    bool operator==(const GoalCount&) const = default;
};

using GoalList = std::vector<GoalCount>;

// How an item of three parts, such as "x_y_7", is read: as the code "x_y", or as the code "x" and a count
// "y".
enum class GoalCodes { MayHoldUnderscore, Plain };

// Reads "b1_20/ot_5" up to its first empty item. An item without a count is skipped.
GoalList ParseGoalData(std::string_view goalData, GoalCodes codes);

// What is left of the goals of the level in play.
GoalList RemainingGoals();

// None for an unknown code.
Sprite GoalIcon(std::string_view code);

}  // namespace solvanta
