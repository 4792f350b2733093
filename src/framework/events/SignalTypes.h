// The names of the signals that go through SignalManager.
#pragma once

namespace solvanta::SignalTypes {

// Carries the decoration slot whose window opened.
inline constexpr char OPEN_SLOT_WINDOW[] = "Open_slot_window";

// Carries true when the window closed by confirming.
inline constexpr char CLOSE_SLOT_WINDOW[] = "Close_slot_window";

// Carries a GoalCollectingData.
inline constexpr char UPDATE_GOAL_BLOCK_DISPLAY[] = "Update_goal_block_display";

}  // namespace solvanta::SignalTypes
