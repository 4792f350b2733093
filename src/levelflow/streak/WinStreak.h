// The win streak ("party time") as the popups see it. While the event is not running, every step is 0.
#pragma once

namespace solvanta::WinStreak {

bool IsRunning();
int Step();

// Notes the step that is about to be lost, for the next start popup to mourn.
void RememberLoss();

// That step, once.
int TakeLostStep();

}  // namespace solvanta::WinStreak
