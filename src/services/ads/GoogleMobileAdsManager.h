// The game's only door to rewarded and interstitial ads. Before InitAD it acts as if no ad were loaded.
#pragma once

#include <memory>

#include "framework/core/Singleton.h"
#include "services/ads/AbstractAdsMediation.h"
#include "services/ads/Enum_AD_Type.h"

namespace solvanta {

enum class MEDIATION_TYPE { ADMOB, APPLOVIN_MAX };

class GoogleMobileAdsManager : public Singleton<GoogleMobileAdsManager> {
public:
    // A later call keeps the back end that runs.
    void InitAD(MEDIATION_TYPE mediationType);

    // When none is ready, a load starts, and the handler runs once when an ad has loaded.
    bool IsReadyRewardAD(Action<> onAdLoadedCallback = {});
    void RemoveRVOnLoadCallback(const Action<>& onAdLoadedCallback);

    // The callback runs once: with true at the reward, while the ad is still up, and otherwise with false.
    void RewardADRequest(Enum_AD_Type adType, Action<bool> resutlCallback, Action<> rvLoadedCallback = {});

    // The handler runs when the ad has closed or failed, and at once when none is ready.
    void ShowInterstitial(Action<> onComplete = {});

private:
    void OnCreate() override;
    static void EventHandlerMaxCallback(Enum_AD_Step step, std::string type);

    std::unique_ptr<com::operation::mediation::AbstractAdsMediation> targetMediation;
};

}  // namespace solvanta
