/*
 * Drives the ad network in a loop of load, show and notice. InitAD waits for a connection, stores
 * the unit ids and starts the SDK; OnSdkInitialized subscribes to the notices and asks for the
 * first loads. From there the notices steer: a failed load sets a timer for the next one, and an
 * ad that closes or cannot be shown brings both the caller's result and a new load.
 */
#include "services/ads/AppLovinMaxMediation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "services/core/CoroutineManager.h"

namespace solvanta::com::operation::mediation {
namespace {

using platform::AdNetwork;
using platform::AdNotice;
using NoticeHandler = Action<AdNotice, const std::string&>;

constexpr int OnlineCheckSeconds = 1;
constexpr int MaxRetryDoublings = 6;

}  // namespace

MaxSetting AppLovinMaxMediation::GetOSValue() {
    const auto& settings = Service<platform::Settings>();
    return {settings.Get("ad_interstitial_unit"), settings.Get("ad_rewarded_unit")};
}

void AppLovinMaxMediation::InitAD() {
    // Offline, the method schedules itself again a second later, until Http reports a connection.
    // With no host, RunLater drops that call and the SDK stays unstarted.
    if (!Service<platform::Http>().IsReachable())
        return RunLater(OnlineCheckSeconds, {this, &AppLovinMaxMediation::InitAD});

    const MaxSetting setting = GetOSValue();
    // The ids must be in place before Initialize, because OnSdkInitialized loads with them.
    interstitial.id = setting.interstitialAdUnitId;
    rewarded.id = setting.rewardedAdUnitId;
    Service<AdNetwork>().Initialize(Service<platform::Settings>().Get("ad_sdk_key"),
                                    Action<>(this, &AppLovinMaxMediation::OnSdkInitialized));
}

void AppLovinMaxMediation::OnSdkInitialized() {
    Log::Info("MAX SDK Initialized");
    // Set before the loads, because LoadRewardedAd returns at once while it is false.
    isInit = true;
    Service<AdNetwork>().Listen(interstitial.format,
                                NoticeHandler(this, &AppLovinMaxMediation::OnInterstitialNotice));
    LoadInterstitial();
    Service<AdNetwork>().Listen(rewarded.format,
                                NoticeHandler(this, &AppLovinMaxMediation::OnRewardedNotice));
    LoadRewardedAd();
}

void AppLovinMaxMediation::RemoveRVOnLoadCallback(const Action<>& onAdLoadedCallback) {
    loadedHandlers.Remove(onAdLoadedCallback);
}

bool AppLovinMaxMediation::IsReadyRewardAD(Action<> onAdLoadedCallback) {
    if (IsReady(rewarded)) return true;
    LoadRewardedAd();
    // Kept only on the way to false: a caller that hears true gets no later call.
    if (onAdLoadedCallback) loadedHandlers.Add(std::move(onAdLoadedCallback));
    return false;
}

void AppLovinMaxMediation::RewardADRequest(const std::string& adType, Action<bool> resutlCallback,
                                           Action<> /*rvLoadedCallback*/) {
    currentADType = adType;
    UserRewardResultCallBack = std::move(resutlCallback);
    if (!IsReady(rewarded)) {
        Log::Info("Ad not ready");
        LoadRewardedAd();
        Dispatcher(Enum_AD_Step::AD_Not_Ready);
        return ReportReward(false);
    }

    Log::Info("Showing");
    resultOfRV = false;  // A reward that came after the last ad had closed must not pay for this one.
    Service<AdNetwork>().Show(rewarded.format, rewarded.id);
    Dispatcher(Enum_AD_Step::AD_Start);
}

void AppLovinMaxMediation::OnRewardedNotice(AdNotice notice, const std::string& message) {
    switch (notice) {
        case AdNotice::Loaded:
            Log::Info("Rewarded ad loaded");
            rewarded.retryAttempt = 0;
            // The list is emptied before its handlers run, so one that registers again during the
            // call waits for the next load.
            return std::exchange(loadedHandlers, {})();
        case AdNotice::LoadFailed:
            Log::Info("Rewarded ad failed to load with error code: " + message);
            return RetryLoad(rewarded, {this, &AppLovinMaxMediation::LoadRewardedAd});
        case AdNotice::Displayed: return Log::Info("Rewarded ad displayed");
        case AdNotice::Clicked: return Log::Info("Rewarded ad clicked");
        case AdNotice::DisplayFailed:
            Log::Info("Rewarded ad failed to display with error code: " + message);
            LoadRewardedAd();
            return ReportReward(false);
        case AdNotice::RewardEarned:
            Log::Info("Rewarded ad received reward");
            resultOfRV = true;
            Dispatcher(Enum_AD_Step::AD_Complete);
            // ReportReward takes the callback out before it runs it, so the report at Hidden
            // cannot reach the same caller again.
            return ReportReward(true);
        case AdNotice::Hidden:
            Log::Info("Rewarded ad dismissed");
            LoadRewardedAd();
            Dispatcher(Enum_AD_Step::AD_to_game);
            // A caller still waiting here closed the ad without a reward and hears false. The
            // exchange also clears the flag for the next ad.
            return ReportReward(std::exchange(resultOfRV, false));
    }
}

void AppLovinMaxMediation::ShowInterstitial(Action<> onComplete) {
    interstitialCompleteCallBack = std::move(onComplete);
    // Unlike a rewarded request, this one asks for no load. The SDK's start, the end of the last
    // ad and the retry timer do that.
    if (!IsReady(interstitial)) {
        Log::Info("AppLovin Max Interstitial not ready...");
        return interstitialCompleteCallBack();
    }
    Log::Info("AppLovin Max Interstitial Showing...");
    Service<AdNetwork>().Show(interstitial.format, interstitial.id);
}

void AppLovinMaxMediation::OnInterstitialNotice(AdNotice notice, const std::string& message) {
    switch (notice) {
        case AdNotice::Loaded:
            Log::Info("AppLovin Max Interstitial Loaded");
            interstitial.retryAttempt = 0;
            return;
        case AdNotice::LoadFailed:
            Log::Info("Interstitial failed to load with error code: " + message);
            return RetryLoad(interstitial, {this, &AppLovinMaxMediation::LoadInterstitial});
        case AdNotice::DisplayFailed:
            Log::Info("Interstitial failed to display with error code: " + message);
            break;
        case AdNotice::Hidden: Log::Info("Interstitial dismissed"); break;
        default: return;
    }
    interstitialCompleteCallBack();
    LoadInterstitial();
}

// Needs no isInit check: its callers are OnSdkInitialized, the notices subscribed there, and the
// retries those notices set off.
void AppLovinMaxMediation::LoadInterstitial() {
    Log::Info("AppLovin Max Interstitial Loading...");
    Service<AdNetwork>().Load(interstitial.format, interstitial.id);
}

// A load that is asked for too early is not lost: the SDK's start brings one.
void AppLovinMaxMediation::LoadRewardedAd() {
    if (!isInit) return;
    Log::Info("Loading...");
    Service<AdNetwork>().Load(rewarded.format, rewarded.id);
}

bool AppLovinMaxMediation::IsReady(const AdUnit& unit) const {
    return isInit && Service<AdNetwork>().IsReady(unit.format, unit.id);
}

// The wait doubles with each failure in a row. The count goes up first, so the first failure waits
// 1 << 1 = 2 seconds, the third 8 and the sixth 64; from then on the cap holds it at 64 and keeps
// the shift in range. A Loaded notice sets the count back to 0.
void AppLovinMaxMediation::RetryLoad(AdUnit& unit, Action<> load) {
    RunLater(1 << std::min(++unit.retryAttempt, MaxRetryDoublings), std::move(load));
}

void AppLovinMaxMediation::RunLater(int seconds, Action<> action) {
    if (hostComponent) hostComponent->StartRoutine(Halvex::Util::RunAfter(seconds, std::move(action)));
}

}  // namespace solvanta::com::operation::mediation
