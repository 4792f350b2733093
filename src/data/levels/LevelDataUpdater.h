// Trims and extends the level window.
#pragma once

#include <vector>

#include "data/levels/LevelData.h"

namespace solvanta::LevelDataUpdater {

constexpr int MaxLevelCountAtOnce = 300;

// Drops the levels before the current one, or all when that is missing. Returns how many more to ask for.
int CheckLevelData(int currentGID, int maxLevelCountFromServer, std::vector<LevelData>& window);

// Where the new levels overlap the window, they replace its end.
void AddNewLevels(const std::vector<LevelData>& newLevels, std::vector<LevelData>& window);

}  // namespace solvanta::LevelDataUpdater
