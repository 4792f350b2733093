// Grants one reward of the daily ads and shows it. Coins and jewels fly to the top bar when it closes.
#pragma once

#include "framework/popup/DropInPopup.h"
#include "shop/ads/DailyRewardADContainer.h"

namespace solvanta {

class DailyRewardView;

class PopUpDailyADRewardResult : public DropInPopup {
public:
    void Bind(Binder& bind) override;

    // When the day's list has no such row, nothing is granted and the popup closes.
    void SetRewardIndex(int index);

    void OnPopupClosed() override;

private:
    Ref<DailyRewardView> reward;
    DailyRewardItemInfo rewardItemInfo;
};

}  // namespace solvanta
