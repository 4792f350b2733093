// The player record with its companions, as the login reply brings it and the cache file keeps it.
#pragma once

#include <optional>
#include <vector>

#include "data/DataContainerBase.h"
#include "data/player/UserInfo.h"
#include "data/player/UserStatisticInfo.h"
#include "levelflow/life/LifeInfo.h"
#include "shop/ads/DailyRewardADContainer.h"
#include "shop/sale/SaleSpec.h"

namespace solvanta {

enum class Enum_TutorialCode { None = 0, FirstSlot = 1 };

class UserInfoToSave : public TWGFramework::DataContainerBase {
public:
    UserInfoToSave();

    bool is_new = false;
    UserInfo myInfo;
    UserStatisticInfo statisticInfo;
    LifeInfo lifeData;
    std::vector<Enum_TutorialCode> tutorialProgressList;  // Those still to be played.
    std::optional<SaleSpec> ev_saleInfo;
    std::optional<DailyRewardADContainer> ev_dailyADInfo;
    RECORD_FIELDS(is_new, myInfo, statisticInfo, lifeData, tutorialProgressList, ev_saleInfo, ev_dailyADInfo)

    void SaveDataToTextFile() override;

private:
    std::string ToJsonText() const override;

    // The lives as last saved. An update restates them at a later moment without changing them, and a save
    // keeps the earlier statement then, so that it holds no change where the player's state has none.
    mutable std::optional<LifeInfo> savedLives;
};

class UserInfoContainer final : public UserInfoToSave {
public:
    const std::string& GetCAUID() const { return myInfo.ca_uid; }
    void SetCAUID(std::string id) { myInfo.ca_uid = std::move(id); }

    // The level to play: a player who has cleared them all stays on the last.
    int GetCurrentGameLevel() const;
    void SetCurrentGameLevel(int level) { myInfo.SetCurrentGameLevel(level); }
    bool IsMaxLevelCleared() const;
    int MoveToNextGameLevel();

    // Marks a tutorial as played.
    void UpdateTutorialProgress(Enum_TutorialCode code);
    bool TutorialAvailibilityCheck(Enum_TutorialCode code) const;
};

}  // namespace solvanta
