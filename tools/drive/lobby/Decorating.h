// Decorating the room, by the same taps and drags as a player.
#pragma once

#include <optional>

namespace solvanta::drive {

class Driver;

// Both wait for a cutscene, and return when it has closed.
void SkipCutscene(Driver& driver);
void ReadCutscene(Driver& driver);

// The next slot is the offered one that the story means to come first.
bool CanPayNextSlot();
void DropNextSlot(Driver& driver);
void DragPinToSpot(Driver& driver);

// Drops the next slot, chooses a variant counted from 1, confirms, and skips the cutscene.
void BuildSlot(Driver& driver, std::optional<int> variant);

}  // namespace solvanta::drive
