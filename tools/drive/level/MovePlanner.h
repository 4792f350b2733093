// Picks taps the way a fair player does: for the goals, for specials, and with an eye on the move after.
#pragma once

#include <optional>
#include <random>

#include "drive/level/BoardModel.h"

namespace solvanta::drive {

// Nothing when the board has no move. The generator decides between moves of about equal worth.
std::optional<Coordi> PlanMove(const BoardModel& board, std::mt19937& random);

}  // namespace solvanta::drive
