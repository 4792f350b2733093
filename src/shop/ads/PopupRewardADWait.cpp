/*
 * Gets a rewarded ad to the player, at once when one is loaded and otherwise through a waiting
 * popup. In the popup, OnAdLoadedCallback requests the ad and ADResult takes its outcome. ADResult
 * and OnCancelWait only record adResult and close; the completion hears of it in OnPopupClosed.
 */
#include "shop/ads/PopupRewardADWait.h"

#include "engine/assets/Binder.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

void PopupRewardADWait::ShowRewardAD(Enum_AD_Type adType, Action<bool> completion) {
    if (GlobalFunctions::IsOffline()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost);
    } else if (GoogleMobileAdsManager::Instance()->IsReadyRewardAD()) {
        // Here the completion goes straight to the ads manager, and no waiting popup is involved.
        GoogleMobileAdsManager::Instance()->RewardADRequest(adType, std::move(completion));
    } else {
        AppEventManager::AppEvent_REWARD_AD_LOAD_FAILED(adType);
        PopupManager::ShowPopup<PopupRewardADWait>(Popups().PopupRewardADWait)
            ->SetPopupRewardADWait(adType, std::move(completion));
    }
}

void PopupRewardADWait::Bind(Binder& bind) {
    SimplePopup::Bind(bind);
    bind.Handler("OnCancelWait", &PopupRewardADWait::OnCancelWait);
}

void PopupRewardADWait::SetPopupRewardADWait(Enum_AD_Type type, Action<bool> completion) {
    adResult = false;
    // Leaves before the completion is stored, so it is never called.
    if (GlobalFunctions::IsOffline()) return Close();

    AppEventManager::AppEvent_REWARD_AD_WAIT_POPUP("REWARD_AD_START_WAIT", type);
    adType = type;
    resutlCallback = std::move(completion);
    // An ad may have become ready since the popup was asked for; the handler is then called by
    // hand.
    if (GoogleMobileAdsManager::Instance()->IsReadyRewardAD({this, &PopupRewardADWait::OnAdLoadedCallback}))
        OnAdLoadedCallback();
}

void PopupRewardADWait::OnAdLoadedCallback() {
    AppEventManager::AppEvent_REWARD_AD_WAIT_POPUP("REWARD_AD_WAIT_AND_WATCH_START", adType);
    GoogleMobileAdsManager::Instance()->RewardADRequest(adType, {this, &PopupRewardADWait::ADResult});
}

void PopupRewardADWait::ADResult(bool rewarded) {
    adResult = rewarded;
    CloseWhenCurrent();
}

void PopupRewardADWait::OnCancelWait() {
    AppEventManager::AppEvent_REWARD_AD_WAIT_POPUP("REWARD_AD_CANCEL_WAIT", adType);
    adResult = false;
    Close();
}

// However the wait ends, the back key included, no ad may start while the popup slides out.
void PopupRewardADWait::Close() {
    // Has to name the same object and method that SetPopupRewardADWait passed to IsReadyRewardAD.
    GoogleMobileAdsManager::Instance()->RemoveRVOnLoadCallback(
        {this, &PopupRewardADWait::OnAdLoadedCallback});
    SimplePopup::Close();
}

void PopupRewardADWait::OnPopupClosed() {
    try {
        // The member is emptied before the call, so a completion runs once at most, even if it
        // throws.
        std::exchange(resutlCallback, {})(adResult);
    } catch (const std::exception& error) {
        myLog.LogError("Error OnPopupClosed : {0}", error.what());
    }
}

SOLVANTA_COMPONENT(PopupRewardADWait);

}  // namespace solvanta
