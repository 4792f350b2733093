// Has the bot play many games, spread over the machine's cores.
#pragma once

#include <map>
#include <vector>

#include "data/levels/LevelData.h"

namespace solvanta {

struct TrialOptions {
    int runs = 20;
    int firstSeed = 1;                    // A level's runs take the seeds from here on.
    std::map<int, int> firstSeedByLevel;  // In its place, for the levels named.
    int jobs = 1;
    int extraMoves = 0;  // On top of each level's own, to see how many the bot would need.
    // One physics step a frame, so that a seed plays the same whenever its game begins.
    int framesPerSecond = 50;
    bool random = false;  // Random taps, with boosters and items, in search of faults.
};

struct Trial {
    enum class Result { Broken, Won, Lost, Locked };

    Result result = Result::Broken;  // Also for a game whose process died.
    int movesUsed = 0;
    int seed = 0;
};

// For each level, its runs in the order of their seeds. What breaks a game is printed to standard error.
std::vector<std::vector<Trial>> PlayTrials(const std::vector<LevelData>& levels, const TrialOptions& options);

}  // namespace solvanta
