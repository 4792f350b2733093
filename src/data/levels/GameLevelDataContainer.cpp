/*
 * Keeps a window of levels and refills it from the server. A check trims the window through
 * LevelDataUpdater, works out the range to ask for, and the reply is merged at the window's end. A
 * level fetched on its own is held beside the window and takes precedence in lookups.
 */
#include "data/levels/GameLevelDataContainer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/levels/LevelDataUpdater.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "engine/core/Log.h"
#include "platform/RecordJson.h"

namespace solvanta {

GameLevelDataContainer::GameLevelDataContainer()
    : DataContainerBase(DefineValues::LevelDataCompression, DefineValues::DEF_LevelDataCacheFileName) {}

std::string GameLevelDataContainer::ToJsonText() const {
    return platform::ToJsonText(*this);
}

const LevelData* GameLevelDataContainer::GetLevelData(int nGid) const {
    const LevelData* stored = FindRow(levelDataList, &LevelData::gid, nGid);
    if (!stored) {
        Log::Error(fmt::format("Failed to get level data! : {}, {} : {}", levelDataList.size(), nGid,
                               currentLevelDataVersion));
    }
    // The pointer leads into the list or to the single level, so UpdateLevelData can also change
    // what it points at.
    return lastDownloadedLevelData && lastDownloadedLevelData->gid == nGid ? &*lastDownloadedLevelData
                                                                           : stored;
}

const LevelData* GameLevelDataContainer::GetNowLevelData() const {
    return GetLevelData(DataManager::UserInfo().GetCurrentGameLevel());
}

int GameLevelDataContainer::minLevelStored() const {
    // Searches the whole list, because looking back from the last level can put lower numbers
    // behind higher ones.
    return levelDataList.empty() ? -1 : std::ranges::min_element(levelDataList, {}, &LevelData::gid)->gid;
}

int GameLevelDataContainer::maxLevelStored() const {
    return levelDataList.empty() ? -1 : std::ranges::max_element(levelDataList, {}, &LevelData::gid)->gid;
}

void GameLevelDataContainer::UpdateLevelData(const LevelData& level) {
    // Stored before the signal, so that a listener that calls GetLevelData already gets it. It is
    // not among the record fields, so ToJsonText leaves it out.
    lastDownloadedLevelData = level;
    levelDataFromServerSubject(level);
}

void GameLevelDataContainer::CheckAndUpdateLevelData(int serverGameLevelVersion, int currentGID,
                                                     int maxLevelCountFromServer) {
    CheckAndUpdateLevelDataFrom(serverGameLevelVersion, currentGID, maxLevelCountFromServer, nullptr);
}

bool GameLevelDataContainer::CheckAndUpdateLevelDataFrom(int serverGameLevelVersion, int currentGID,
                                                         int maxLevelCountFromServer, Action<> onCompleted) {
    // An outdated window is emptied at once, but the version stays the old one until a reply
    // brings another.
    if (currentLevelDataVersion < serverGameLevelVersion) levelDataList.clear();
    int wanted = LevelDataUpdater::CheckLevelData(currentGID, maxLevelCountFromServer, levelDataList);
    // With levels 100 to 349 stored and player at 100, there is room for 50, so the range is 349
    // to 399. A full window leaves no room, and nothing is asked.
    int from = levelDataList.empty() ? currentGID : levelDataList.back().gid;

    // After the last level come random earlier ones, so there the window looks back.
    if (currentGID == maxLevelCountFromServer) {
        wanted = LevelDataUpdater::MaxLevelCountAtOnce;
        // At last level 500 the range is 200 to 500; at last level 120 it is 0 to 120.
        from = std::max(0, currentGID - wanted);
    }
    const int to = std::min(from + wanted, maxLevelCountFromServer);
    if (from >= to) return false;

    const auto onReply = [this, onCompleted](const std::vector<LevelData>& levels, int version) {
        OnCompleteLoadNewLevels(levels, version);
        onCompleted();
    };
    NetworkMessageFunctions::Net_LoadNewLevels({this, onReply}, from, to, currentLevelDataVersion);
    return true;
}

void GameLevelDataContainer::OnCompleteLoadNewLevels(const std::vector<LevelData>& newLevels, int version) {
    if (!newLevels.empty()) Log::Info(fmt::format("{} ~ {}", newLevels.front().gid, newLevels.back().gid));
    // The version is taken even from an empty reply, which leaves the window as it was.
    currentLevelDataVersion = version;
    LevelDataUpdater::AddNewLevels(newLevels, levelDataList);
}

}  // namespace solvanta
