// Reads the board of the running level: for the bot, for scripts and for tests.
#pragma once

#include <string>
#include <vector>

#include "drive/level/BoardModel.h"
#include "platform/Json.h"

namespace solvanta::drive {

bool IsInLevel();

BoardModel SeeBoard();

// Top row first, in the symbols of the level notation and cut to the tiles. An obstacle shows as the code of
// its kind, whatever its layers; a UFO as "su" and its colour's number.
std::vector<std::string> BoardRows();

// The state, the moves, the goals and the rows.
platform::Json DescribeBoard();

// On a board at rest: how the picture differs from the grid. Empty when they agree.
std::string FindDrawingFault();

}  // namespace solvanta::drive
