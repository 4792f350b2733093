/*
 * Keeps the level window within its size by dropping what lies before the current level and
 * joining fetched levels to the end.
 */
#include "data/levels/LevelDataUpdater.h"

#include <algorithm>

#include "framework/log/TLog.h"

namespace solvanta::LevelDataUpdater {

int CheckLevelData(int currentGID, int maxLevelCountFromServer, std::vector<LevelData>& window) {
    window.erase(window.begin(), std::ranges::find(window, currentGID, &LevelData::gid));
    const int room = MaxLevelCountAtOnce - static_cast<int>(window.size());
    // The current level counts too: at 98 of 100, three levels are wanted at most.
    return std::max(0, std::min(room, maxLevelCountFromServer - currentGID + 1));
}

void AddNewLevels(const std::vector<LevelData>& newLevels, std::vector<LevelData>& window) {
    if (newLevels.empty())
        return TWGFramework::TLog("LevelDataUpdater", true).LogError("There is no new level data");
    const auto overlap =
        std::ranges::find(window.rbegin(), window.rend(), newLevels.front().gid, &LevelData::gid);
    // A reverse iterator's base lies one past its element, so prev leads back to it. Window 5 to 8
    // with new levels 7 to 9 becomes 5 to 9.
    if (overlap != window.rend()) window.erase(std::prev(overlap.base()), window.end());
    window.insert(window.end(), newLevels.begin(), newLevels.end());
}

}  // namespace solvanta::LevelDataUpdater
