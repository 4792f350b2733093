// Finds what makes a level unwinnable or unfair although the game would load it.
#pragma once

#include <string>
#include <vector>

namespace solvanta {
struct LevelData;
}

namespace solvanta::drive {

// Where a level stands in the game.
struct LevelPlace {
    bool hasTutorial = false;
    bool isLast = false;
};

// A sentence for each flaw. Throws InvalidLevel for a level that the game itself refuses.
std::vector<std::string> FindDesignFlaws(const LevelData& level, LevelPlace place = {});

}  // namespace solvanta::drive
