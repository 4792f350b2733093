// Finds the way to the lobby from wherever the game is, by taps and the back key alone. It buys nothing and
// watches no ad.
#pragma once

namespace solvanta::drive {

class Driver;

// A level that is running is given up. Throws DriveError, and names the screen, when there is no way out.
void GoHome(Driver& driver);

// The same, but stops as soon as a level takes taps: true then, and false in the lobby.
bool GoHomeOrToBoard(Driver& driver);

}  // namespace solvanta::drive
