// When an ad break is due, by the levels won and lost since the last one.
#pragma once

namespace solvanta::Interstitials {

// Counts the clear. The break itself is left to the lobby.
void CheckAfterClear();

// Shows the break at once, when exactly the slot's number of fails has been counted.
void CheckAfterFail();

}  // namespace solvanta::Interstitials
