// Takes the driven game from its launch to the lobby, the way a player gets there.
#pragma once

namespace solvanta::drive {

class Driver;

// In the lobby, with no popup, and the play button takes taps.
bool IsHudReady();

// Answers the consent form if it comes, and presses the title's start button.
void PressStart(Driver& driver);

// The same, and waits until the title has given way to the lobby, whatever that shows.
void LogIn(Driver& driver);

// Closes the popups and windows that the lobby opens, until its HUD has stood ready for a moment.
void AwaitQuietLobby(Driver& driver);

// Logs in as a player who has seen the prologue and the tutorial. A level of 0 leaves the account's as it is.
void EnterLobby(Driver& driver, int level = 0);

}  // namespace solvanta::drive
