/*
 * Sells the bundle of the current move phase for jewels. BuyBundleMove checks the click, the price
 * and the balance, then blocks the screen until the server answers; OnBuySuccess adds the
 * boosters, records the purchase and closes. The moves are not added here: isBought tells that
 * they were paid for.
 */
#include "levelflow/offers/PopUpLevelFailSlide.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/goals/UIGoalItem.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventManager.h"
#include "shop/purchase/PaymentManager.h"

namespace solvanta {
namespace {

constexpr int FramesBetweenClicks = 5;

}  // namespace

void PopUpLevelFailSlide::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    // Some layouts have no goals, which is why OnCreate checks for them.
    bind.Optional("uiGoals", uiGoals);
    bind.Field("movePhaseReward", movePhaseReward);
    bind.Field("btnBuy", btnBuy);
    bind.Field("txtPrice", txtPrice);
    bind.Handler("BuyBundleMove", &PopUpLevelFailSlide::BuyBundleMove);
}

void PopUpLevelFailSlide::OnCreate() {
    PopUpForIngame::OnCreate();
    if (!uiGoals) return;
    uiGoals->LevelStart();
    uiGoals->UpdateDisplay();
}

// The price is there only after MovePhaseRewards has copied it from the tables in its own
// OnCreate.
void PopUpLevelFailSlide::Start() {
    txtPrice->SetNumber(RewardData().price);
}

void PopUpLevelFailSlide::BuyBundleMove() {
    // After a click at frame 100, further ones are ignored up to frame 104 and accepted from 105.
    if (Time::FrameCount() < nextClickFrame) return;
    nextClickFrame = Time::FrameCount() + FramesBetweenClicks;

    const int price = RewardData().price;
    if (price <= 0) return myLog.LogError("The move prices have not come");  // Moves are never given away.
    if (!PaymentManager::CheckJewel(price)) return;
    // Comes after all the checks, so a refused purchase leaves the button usable.
    btnBuy->SetInteractable(false);
    UILoadingBlocker::Instance()->ShowLoadingBlocker();

    const auto deliver = [popup = Ref(this)](bool) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        // The blocker is removed even when the popup is gone, but boosters and statistics depend
        // on it still being there.
        if (popup) popup->OnBuySuccess();
    };
    NetworkMessageFunctions::Net_UseJewel_ForMove(Enum_JewelUseType::Move5, price, movePhaseReward->Phase(),
                                                  Always(deliver));
}

void PopUpLevelFailSlide::OnBuySuccess() {
    for (const BOOSTER_IID iid : RewardData().boosterIds)
        ZezuVirurGlobalDataStorage::Instance()->AddBooster({iid});
    AppEventManager::AppEvent_JEWEL_CONSUMED(Enum_JewelUseType::Move5, RewardData().price);

    UserStatisticInfo& statistics = DataManager::StatisticInfo();
    // A mark that stays at 1 however often moves are bought; the line below does the counting.
    statistics.boughtMove = 1;
    ++statistics.bought5MoveCount;
    UILobbyMain::UpdateTopUIInfo();

    isBought = true;
    CloseWhenCurrent();
}

SOLVANTA_COMPONENT(PopUpLevelFailSlide);
SOLVANTA_COMPONENT(PopUpPartyTimeBuyMove);

}  // namespace solvanta
