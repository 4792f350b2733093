/*
 * Passes ad requests to the one back end that InitAD creates, and answers them itself while there
 * is none. The placement travels as its analytics name: RewardADRequest turns the enum into a
 * string, and the back end hands that string back with each step to EventHandlerMaxCallback, which
 * reports it.
 */
#include "services/ads/GoogleMobileAdsManager.h"

#include "engine/assets/Binder.h"
#include "services/ads/AppLovinMaxMediation.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

namespace solvanta {

void GoogleMobileAdsManager::OnCreate() {
    // The back end belongs to this component and runs its timers on it, so both must outlast a
    // scene.
    Self().KeepAcrossScenes();
}

void GoogleMobileAdsManager::InitAD(MEDIATION_TYPE mediationType) {
    // ADMOB creates nothing and leaves the door closed; a later call with APPLOVIN_MAX still opens
    // it.
    if (targetMediation || mediationType != MEDIATION_TYPE::APPLOVIN_MAX) return;
    targetMediation =
        std::make_unique<com::operation::mediation::AppLovinMaxMediation>(this, &EventHandlerMaxCallback);
    targetMediation->InitAD();
}

bool GoogleMobileAdsManager::IsReadyRewardAD(Action<> onAdLoadedCallback) {
    return targetMediation && targetMediation->IsReadyRewardAD(std::move(onAdLoadedCallback));
}

void GoogleMobileAdsManager::RemoveRVOnLoadCallback(const Action<>& onAdLoadedCallback) {
    if (targetMediation) targetMediation->RemoveRVOnLoadCallback(onAdLoadedCallback);
}

void GoogleMobileAdsManager::RewardADRequest(Enum_AD_Type adType, Action<bool> resutlCallback,
                                             Action<> rvLoadedCallback) {
    // Refused here, a request leaves no step in analytics.
    if (!targetMediation) return resutlCallback(false);
    targetMediation->RewardADRequest(EnumTypeAssist::ToADTypeString(adType), std::move(resutlCallback),
                                     std::move(rvLoadedCallback));
}

void GoogleMobileAdsManager::ShowInterstitial(Action<> onComplete) {
    if (!targetMediation) return onComplete();
    targetMediation->ShowInterstitial(std::move(onComplete));
}

// An ad watched to its reward reports AD_Start, AD_Complete and AD_to_game; one that was not
// loaded reports AD_Not_Ready alone. The STARTED event also carries AD_Not_Ready and AD_to_game,
// so its step must be read to tell them apart.
void GoogleMobileAdsManager::EventHandlerMaxCallback(Enum_AD_Step step, std::string type) {
    switch (step) {
        case Enum_AD_Step::AD_Start:
            AppEventManager::AppEvent_REWARD_AD_WATCHING_STARTED(step, type);
            return HalvexAnalyticsManagerWrapper::Instance()->LogRewardAdsImpression(type, -1);
        case Enum_AD_Step::AD_Not_Ready:
        case Enum_AD_Step::AD_to_game:
            return AppEventManager::AppEvent_REWARD_AD_WATCHING_STARTED(step, type);
        case Enum_AD_Step::AD_Complete: return AppEventManager::AppEvent_REWARD_AD_WATCHING_COMPLETED(type);
        case Enum_AD_Step::AD_Loading_fail: return;
    }
}

SOLVANTA_COMPONENT(GoogleMobileAdsManager);

}  // namespace solvanta
