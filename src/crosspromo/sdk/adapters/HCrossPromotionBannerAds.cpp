/*
 * Runs the banner through the SDK and tells the game, through events, when it is shown or hidden.
 * The first load starts on initialization, and failures are retried with growing pauses. A
 * successful load leaves the loading mark set, so later LoadAd calls do not ask for another
 * banner.
 */
#include "crosspromo/sdk/adapters/HCrossPromotionBannerAds.h"

namespace solvanta::Halvex::Ads {

void HCrossPromotionBannerAds::Initialize(Ads::AdType type, std::string adUnit) {
    IAdvertisement::Initialize(type, std::move(adUnit));
    SdkEvents().loaded.Add({this, &HCrossPromotionBannerAds::OnBannerLoadedEvent});
    SdkEvents().loadFailed.Add({this, &HCrossPromotionBannerAds::OnBannerFailedEvent});
    SdkEvents().fallback.Add({this, &HCrossPromotionBannerAds::OnBannerFallbackEvent});
    LoadAd();
}

void HCrossPromotionBannerAds::Show(ResultCallback resultCallback, const std::any&) {
    if (_isShowing) return;
    if (!Sdk::IsLoaded(format)) LoadAd();
    _resultEvent = std::move(resultCallback);
    // Set before the SDK is called, because a fallback raised during Show clears it again and the
    // check below depends on that.
    _isShowing = true;
    Sdk::Show(format);
    _gameEventManager.Fire(GameEvent::ShowBannerEvent());

    // After a fallback the request belongs to the next network, which answers it.
    if (_isShowing && Sdk::IsLoaded(format)) Answer(true, false);
}

void HCrossPromotionBannerAds::LoadAd() {
    if (!std::exchange(_isLoading, true)) Sdk::Load(format);
}

void HCrossPromotionBannerAds::Close() {
    _isShowing = false;
    Sdk::Close(format);
    _gameEventManager.Fire(GameEvent::HideBannerEvent());
}

void HCrossPromotionBannerAds::OnBannerLoadedEvent(const CrossPromotion::AdInfo&) {
    _retryAttempt = 0;
    _isLoaded = true;
}

void HCrossPromotionBannerAds::OnBannerFailedEvent(const CrossPromotion::AdErrorInfo&) {
    constexpr int MaxRetries = 3;
    if (_retryAttempt >= MaxRetries) {
        _retryAttempt = 0;  // Still marked as loading, so this was the last try.
        return;
    }
    // LoadAd does nothing while this is set, so the retry needs it cleared. The pauses are 2, 4
    // and 6 seconds, which makes four loads in all. If Show loads during a pause, the delayed call
    // finds the mark set and does nothing.
    _isLoading = false;
    RetryAfter(RetrySeconds * ++_retryAttempt, {this, &HCrossPromotionBannerAds::LoadAd});
}

}  // namespace solvanta::Halvex::Ads
