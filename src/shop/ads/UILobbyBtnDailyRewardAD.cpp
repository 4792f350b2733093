/*
 * Opens the daily ads popup from the lobby and removes itself when nothing is left to watch. Start
 * subscribes SetWatchState to the event's watch count, which updates the number and destroys the
 * button at the maximum.
 */
#include "shop/ads/UILobbyBtnDailyRewardAD.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "shop/ads/PopUpDailyRewardAD.h"

namespace solvanta {

void UILobbyBtnDailyRewardAD::Bind(Binder& bind) {
    bind.Field("txtRemainWatchCount", txtRemainWatchCount);
    bind.Handler("OnClick", &UILobbyBtnDailyRewardAD::OnClick);
}

void UILobbyBtnDailyRewardAD::Start() {
    auto& event = DataManager::UserInfo().ev_dailyADInfo;
    if (!event || !event->IsDailyRewardADAvailable()) return Self().Destroy();
    event->watchedCount.Subscribe({this, &UILobbyBtnDailyRewardAD::SetWatchState});
}

void UILobbyBtnDailyRewardAD::SetWatchState(int watchCount) {
    txtRemainWatchCount->SetNumber(DailyRewardADContainer::MaxWatchCount - watchCount);
    if (watchCount >= DailyRewardADContainer::MaxWatchCount) Self().Destroy();
}

void UILobbyBtnDailyRewardAD::OnClick() {
    if (Time::FrameCount() <= deafUntilFrame) return;
    // Acts on the first tap and ignores the rest of the burst: a click at frame 100 shuts out
    // clicks through frame 105. Set before the network check, so the burst does not repeat a
    // failed check.
    deafUntilFrame = Time::FrameCount() + PopUpDailyRewardAD::TapBurstFrames;
    if (NetworkMessageFunctions::CheckNetworkStatusAndAlert())
        PopupManager::ShowPopup(Popups().PopUpDailyRewardAD);
}

SOLVANTA_COMPONENT(UILobbyBtnDailyRewardAD);

}  // namespace solvanta
