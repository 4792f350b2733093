// Why a line of a drive script failed, in words for its author.
#pragma once

#include <stdexcept>

namespace solvanta::drive {

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameHasQuit : DriveError {
    GameHasQuit() : DriveError("the game has quit") {}
};

}  // namespace solvanta::drive
