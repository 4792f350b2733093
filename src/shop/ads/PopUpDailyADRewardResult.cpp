/*
 * Credits a daily ad reward when the popup receives its row index, not when the player closes it.
 * SetRewardIndex copies the row, has Grant credit it, shows it, and sends analytics the name that
 * Grant returns. The copy stays in rewardItemInfo, from which OnPopupClosed picks the coin or
 * jewel effect.
 */
#include "shop/ads/PopUpDailyADRewardResult.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "engine/assets/Binder.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventManager.h"
#include "shop/ads/DailyRewardView.h"

namespace solvanta {

namespace {

using enum EnumRewardItem;

// Returns what analytics calls the reward.
std::string Grant(const DailyRewardItemInfo& reward) {
    constexpr const char* BoosterNames[] = {"Rocket", "TNT", "Mirror ball"};
    constexpr int FirstBooster = static_cast<int>(Rocket);
    constexpr int DurationsPerBooster = 3;

    UserInfo& player = DataManager::MyInfo();
    const auto item = static_cast<EnumRewardItem>(reward.iid);
    if (item >= Rocket && item <= Wild) {
        player.UpdateItemCount(reward.iid, reward.cnt);
        // The table follows the order of the codes: 6, 7 and 8 give index 0, 1 and 2.
        return BoosterNames[reward.iid - FirstBooster];
    }
    if (item >= Unlimit_Rocket_1800 && item <= Unlimit_Mirrorball_7200) {
        // Each booster has three durations in a row, which the integer division drops: code 13
        // gives (13 - 9) / 3 = 1, the TNT, credited as 6 + 1 = 7.
        const int booster = (reward.iid - static_cast<int>(Unlimit_Rocket_1800)) / DurationsPerBooster;
        player.AddUnlimitedItem(FirstBooster + booster, reward.cnt);
        return BoosterNames[booster];
    }
    if (item == Gold) {
        player.EarnCoin(reward.cnt);
        return fmt::format("{0} Coin", reward.cnt);
    }
    if (item == Jewel) {
        player.EarnCash(reward.cnt);
        return fmt::format("{0} Jewel", reward.cnt);
    }
    return "";
}

}  // namespace

void PopUpDailyADRewardResult::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Field("reward", reward);
}

void PopUpDailyADRewardResult::SetRewardIndex(int index) {
    const auto& event = DataManager::UserInfo().ev_dailyADInfo;
    // Tested from the outside in, as each test reads what the one before has proved present.
    if (!event || !event->ADInfo || !CheckIndex("rewardInfo", event->ADInfo->rewardInfo.size(), index))
        return CloseWhenCurrent();

    rewardItemInfo = event->ADInfo->rewardInfo[index];
    const std::string rewardItemType = Grant(rewardItemInfo);
    reward->Show(rewardItemInfo);
    AppEventManager::AppEvent_DAILY_AD_REWARD_GAINED(rewardItemType);
}

void PopUpDailyADRewardResult::OnPopupClosed() {
    DropInPopup::OnPopupClosed();
    const auto item = static_cast<EnumRewardItem>(rewardItemInfo.iid);
    // The coin effect runs on the lobby's instance and is skipped without one.
    if (const auto hud = UILobbyMain::Instance(); hud && item == Gold) hud->ShowCoinEffect();
    if (item == Jewel) UILobbyMain::PlayJewelObtainEffect(rewardItemInfo.cnt);
}

SOLVANTA_COMPONENT(PopUpDailyADRewardResult);

}  // namespace solvanta
