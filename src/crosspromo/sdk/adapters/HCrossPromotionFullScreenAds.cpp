/*
 * Handles one interstitial or rewarded request at a time, from loading to the player closing the
 * ad. A request made before an ad is loaded stays marked as running, and the loaded event then
 * shows it. Failed loads are retried a few times before the request is answered as failed. The two
 * formats differ in how they answer when the ad is closed.
 */
#include "crosspromo/sdk/adapters/HCrossPromotionFullScreenAds.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace solvanta::Halvex::Ads {

using CrossPromotion::AdInfo;

void HCrossPromotionFullScreenAds::Initialize(Ads::AdType type, std::string adUnit) {
    IAdvertisement::Initialize(type, std::move(adUnit));
    _initialized = true;
    _watchedTime = Service<platform::Clock>().LocalNow();
    // The listeners are added before LoadAd, so that even an immediate answer is heard.
    SdkEvents().loaded.Add({this, &HCrossPromotionFullScreenAds::OnLoadedEvent});
    SdkEvents().loadFailed.Add({this, &HCrossPromotionFullScreenAds::OnFailedEvent});
    SdkEvents().displayClosed.Add({this, &HCrossPromotionFullScreenAds::OnDismissedEvent});
    SdkEvents().fallback.Add({this, &HCrossPromotionFullScreenAds::OnFallbackEvent});
    LoadAd();
}

void HCrossPromotionFullScreenAds::Show(ResultCallback resultCallback, const std::any&) {
    if (_isRunning) return;
    if (!Sdk::IsLoaded(format)) LoadAd();
    _resultEvent = std::move(resultCallback);
    // Set after LoadAd, so a loaded event raised inside that call finds no running request and
    // shows nothing. ShowAd below then does it once.
    _isRunning = true;
    ShowAd();
}

void HCrossPromotionFullScreenAds::LoadAd() {
    if (std::exchange(_isLoading, true)) return;
    ++_retryAttempt;
    Sdk::Load(format);
}

void HCrossPromotionFullScreenAds::Close() {
    Log::Error("Trying to close a wrong method.");
}

void HCrossPromotionFullScreenAds::ShowAd() {
    if (!_isRunning) return;
    _isShowing = true;
    _watchedTime = Service<platform::Clock>().LocalNow();
    Sdk::Show(format);
}

void HCrossPromotionFullScreenAds::OnLoadedEvent(const AdInfo&) {
    _isLoading = false;
    _retryAttempt = 0;
    // Does nothing for an ad loaded in advance, since ShowAd returns when no request is running.
    ShowAd();
}

void HCrossPromotionFullScreenAds::OnFailedEvent(const CrossPromotion::AdErrorInfo&) {
    constexpr int MaxAttempts = 3;
    // LoadAd counts the first attempt, so there are three loads in all, two seconds apart.
    if (_retryAttempt >= MaxAttempts) return CancelLoading();
    _isLoading = true;
    ++_retryAttempt;
    // Goes straight to the SDK, because LoadAd would return while the loading mark is set.
    RetryAfter(RetrySeconds, {this, [this] { Sdk::Load(format); }});
}

// The callback is dropped without a call, as the request is no longer this adapter's to answer.
void HCrossPromotionFullScreenAds::OnFallbackEvent() {
    _resultEvent = nullptr;
    EndRequest();
}

void HCrossPromotionFullScreenAds::CancelLoading() {
    // Cleared before the answer, because the callback may ask for another ad at once and Show
    // ignores requests while one is running.
    _isRunning = _isLoading = false;
    _retryAttempt = 0;
    Answer(false, false);
}

void HCrossPromotionInterstitialAds::OnDismissedEvent(const AdInfo&) {
    EndRequest();
    Answer(true, true);
}

void HCrossPromotionRewardAds::Initialize(Ads::AdType type, std::string adUnit) {
    // Added before the base class starts the first load.
    SdkEvents().displayFinished.Add({this, &HCrossPromotionRewardAds::OnRewardedAdDisplayFinishedEvent});
    HCrossPromotionFullScreenAds::Initialize(type, std::move(adUnit));
}

void HCrossPromotionRewardAds::Show(ResultCallback resultCallback, const std::any& adEventData) {
    // A watched ad has stopped running, but its reward is owed until the player closes it.
    if (IsRunning() || _rewarded) return resultCallback(false, false, Ads::AdType::Reward);
    HCrossPromotionFullScreenAds::Show(std::move(resultCallback), adEventData);
}

// Only notes the reward. The caller hears of it when the ad is closed.
void HCrossPromotionRewardAds::OnRewardedAdDisplayFinishedEvent(const AdInfo&) {
    EndRequest();
    _rewarded = true;
}

void HCrossPromotionRewardAds::OnDismissedEvent(const AdInfo&) {
    EndRequest();
    // Reset before the answer, or a new request made from the callback would be refused. A watched
    // ad answers (true, false), one closed early (false, true).
    const bool rewarded = std::exchange(_rewarded, false);
    Answer(rewarded, !rewarded);
}

}  // namespace solvanta::Halvex::Ads
