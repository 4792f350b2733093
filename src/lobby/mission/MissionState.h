// Whether the box mission is to be shown.
#pragma once

namespace solvanta {

// True while it has time left and a box to win at or after that level. Level 0 is the player's current one.
bool IsMissionRunning(int level = 0);

}  // namespace solvanta
