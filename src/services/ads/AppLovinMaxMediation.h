// Keeps one interstitial and one rewarded ad loaded, and turns the ad network's notices into results.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"
#include "services/ads/AbstractAdsMediation.h"
#include "services/ads/Enum_AD_Type.h"

namespace solvanta::com::operation::mediation {

struct MaxSetting {
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
};

class AppLovinMaxMediation final : public AbstractAdsMediation, public Tracked {
public:
    // Hears a step of a rewarded ad, and its placement's name.
    using EventHandlerMax = Action<Enum_AD_Step, std::string>;

    // Without a host, nothing is tried again.
    AppLovinMaxMediation(Ref<Component> hostComponent, EventHandlerMax eventHandlerMax)
        : hostComponent(hostComponent), eventHandlerMax(std::move(eventHandlerMax)) {}

    // The deployment's ad units.
    static MaxSetting GetOSValue();

    void InitAD() override;
    void RemoveRVOnLoadCallback(const Action<>& onAdLoadedCallback) override;
    bool IsReadyRewardAD(Action<> onAdLoadedCallback) override;
    void RewardADRequest(const std::string& adType, Action<bool> resutlCallback,
                         Action<> rvLoadedCallback) override;
    void ShowInterstitial(Action<> onComplete) override;

private:
    struct AdUnit {
        platform::AdFormat format;
        std::string id;
        int retryAttempt = 0;  // Load failures in a row.
    };

    void OnSdkInitialized();
    void OnInterstitialNotice(platform::AdNotice notice, const std::string& message);
    void OnRewardedNotice(platform::AdNotice notice, const std::string& message);
    void LoadInterstitial();
    void LoadRewardedAd();
    bool IsReady(const AdUnit& unit) const;
    void RetryLoad(AdUnit& unit, Action<> load);
    void RunLater(int seconds, Action<> action);
    void Dispatcher(Enum_AD_Step step) { eventHandlerMax(step, currentADType); }
    void ReportReward(bool rewarded) { std::exchange(UserRewardResultCallBack, {})(rewarded); }

    Ref<Component> hostComponent;
    EventHandlerMax eventHandlerMax;
    AdUnit interstitial{platform::AdFormat::Interstitial};
    AdUnit rewarded{platform::AdFormat::Rewarded};
    bool isInit = false;
    Action<> interstitialCompleteCallBack;
    Action<bool> UserRewardResultCallBack;
    std::string currentADType;
    bool resultOfRV = false;
    Signal<> loadedHandlers;
};

}  // namespace solvanta::com::operation::mediation
