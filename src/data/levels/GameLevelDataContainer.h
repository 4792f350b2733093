// The window of levels that can be played offline: up to 300 from the player's current one on.
#pragma once

#include <optional>
#include <vector>

#include "data/DataContainerBase.h"
#include "data/levels/LevelData.h"
#include "engine/core/Signal.h"

namespace solvanta {

class GameLevelDataContainer final : public TWGFramework::DataContainerBase, public Tracked {
public:
    GameLevelDataContainer();

    int currentLevelDataVersion = 0;
    std::vector<LevelData> levelDataList;
    RECORD_FIELDS(currentLevelDataVersion, levelDataList)

    // Hears each level that was fetched on its own.
    Signal<const LevelData&> levelDataFromServerSubject;

    // Null when the level is not at hand. Good until the window next changes.
    const LevelData* GetLevelData(int nGid) const;
    const LevelData* GetNowLevelData() const;
    int GetCurrentLevelDataVersion() const { return currentLevelDataVersion; }

    // -1 for an empty window.
    int minLevelStored() const;
    int maxLevelStored() const;

    // Keeps a level that was fetched on its own. It wins over the stored one.
    void UpdateLevelData(const LevelData& level);

    // Drops what is outdated or behind the player, and asks the server for what is missing.
    void CheckAndUpdateLevelData(int serverGameLevelVersion, int currentGID, int maxLevelCountFromServer);

    // False when nothing had to be asked; otherwise the completion follows, whether or not levels came.
    bool CheckAndUpdateLevelDataFrom(int serverGameLevelVersion, int currentGID, int maxLevelCountFromServer,
                                     Action<> onCompleted);

private:
    void OnCompleteLoadNewLevels(const std::vector<LevelData>& newLevels, int version);
    std::string ToJsonText() const override;

    std::optional<LevelData> lastDownloadedLevelData;
};

}  // namespace solvanta
