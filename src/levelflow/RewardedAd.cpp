/*
 * Gathers the checks an offer makes before an ad, the bookkeeping after one, and a pair of buttons
 * that swap by the same offline check as RefuseOffline.
 */
#include "levelflow/RewardedAd.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/assets/Binder.h"
#include "engine/ui/Button.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "shop/ads/UserADLimitInfo.h"

namespace solvanta {

bool RewardedAd::RefuseOffline() {
    if (!GlobalFunctions::IsOffline()) return false;
    PopupManager::ShowPopup(Popups().PopUpConnectionLost);
    return true;
}

bool RewardedAd::IsLimited(SPEC_AD_ID slot) {
    return DataManager::userAdLimitInfo().IsLimited(slot);
}

void RewardedAd::CountView(TO_SERVER_LOG_ADID report, SPEC_AD_ID slot) {
    // The server's report id and the local slot are separate ids, so the caller has to pass the
    // two that belong together.
    NetworkMessageFunctions::Net_ADView(report);
    DataManager::userAdLimitInfo().InCreaseViewCount(slot);
}

void AdButtons::Bind(Binder& bind) {
    bind.Field("btnAdActive", btnAdActive);
    bind.Field("btnAdDisable", btnAdDisable);
}

void AdButtons::CheckNetworkForAd() {
    // The network is read once per call, so the buttons keep their state until this runs again.
    const bool isOffline = GlobalFunctions::IsOffline();
    btnAdActive->Self().SetActive(!isOffline);
    btnAdDisable->Self().SetActive(isOffline);
    btnAdDisable->SetInteractable(false);
}

void AdButtons::SetInteractable(bool interactable) {
    btnAdActive->SetInteractable(interactable);
}

}  // namespace solvanta
