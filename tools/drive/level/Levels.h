// Finds levels, and takes the driven game straight into one.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "data/levels/LevelData.h"
#include "data/tables/TutorialIngameData.h"

namespace solvanta::drive {

class Driver;

// The levels that the build compiled.
std::vector<LevelData> ShippedLevels();
LevelData ShippedLevel(int number);
// The steps of all their tutorials.
std::vector<TutorialIngameData> ShippedTutorialSteps();

// A level written in the designers' notation.
LevelData LevelFromSource(std::string_view source, int number = 1);
// A .level source, or one record in JSON.
LevelData LevelFromFile(const std::filesystem::path& file);

// Makes the level the player's current one and loads it, past the start popup, its life and its message.
// Returns once the loading screen has gone. The same seed and taps give the same game.
void EnterLevel(Driver& driver, const LevelData& level, std::optional<uint64_t> seed = {});

// Taps the start slide away, and waits until the level or its tutorial takes taps, or it is over already.
void AwaitPlay(Driver& driver);

}  // namespace solvanta::drive
