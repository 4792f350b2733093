/*
 * Offers one request to the ranked services in list order until one of them answers. _fallbackInfo
 * holds the open request and _currentServiceIndex the service being asked; a result closes the
 * request, a fallback moves it on. Initialize must run first, because it sets the ad type that the
 * other calls use.
 */
#include "services/ads/networks/CombinedAdvertisement.h"

#include "crosspromo/sdk/adapters/HCrossPromotionAdvertisementsService.h"
#include "crosspromo/sdk/core/CrossPromotionCallbacks.h"

namespace solvanta::Halvex::Ads {

void CombinedAdvertisement::Initialize(Ads::AdType type) {
    adType = type;

    // The cross-promotion SDK announces its fallbacks to everyone, not to the one who asked.
    const auto sdkType = HCrossPromotionAdvertisementsService::ToHCrossPromotionAdType(type);
    if (sdkType != CrossPromotion::AdType::None) {
        Signal<>& fallback = CrossPromotion::Core::CrossPromotionCallbacks::Get().Of(sdkType).fallback;
        // Removed first, so that a second Initialize does not leave two subscriptions, which would
        // skip a service at one fallback.
        fallback.Remove({this, &CombinedAdvertisement::OnShowFallback});
        fallback.Add({this, &CombinedAdvertisement::OnShowFallback});
    }
    LoadAd();
}

void CombinedAdvertisement::Show(ResultCallback resultCallback, std::any adEventData) {
    // The index still points at the last service asked, or past the end if every one fell back.
    if (_currentServiceIndex < _advertisementsServices.size()) {
        IAdvertisementsService& last = *_advertisementsServices[_currentServiceIndex].Service;
        if (last.IsAdsShowing(adType)) last.CloseAds(adType);
    }

    // The request ends before the caller hears of it, so that the caller may make the next one at once.
    const auto answer = [this, resultCallback](bool success, bool canceled, Ads::AdType type) {
        _fallbackInfo.reset();
        resultCallback(success, canceled, type);
    };
    _fallbackInfo = CrossPromotionFallbackInfo{{this, answer}, std::move(adEventData)};
    _currentServiceIndex = 0;
    AskCurrentService();
}

void CombinedAdvertisement::LoadAd() {
    for (const auto& ranked : _advertisementsServices) ranked.Service->LoadAd(adType);
}

void CombinedAdvertisement::Close() {
    for (const auto& ranked : _advertisementsServices) ranked.Service->CloseAds(adType);
}

void CombinedAdvertisement::AskCurrentService() {
    // A copy, because the answer resets _fallbackInfo while the request is still in use here.
    const CrossPromotionFallbackInfo request = *_fallbackInfo;
    // With two services that both fall back, the index goes 0, 1, 2 and the caller hears false. An
    // empty list ends here at once.
    if (_currentServiceIndex >= _advertisementsServices.size())
        return request.ResultCallback(false, false, adType);
    _advertisementsServices[_currentServiceIndex].Service->Show(
        adType, request.ResultCallback, {this, &CombinedAdvertisement::OnShowFallback}, request.AdEventData);
}

void CombinedAdvertisement::OnShowFallback() {
    // The shared signal can also fire when no request is open here.
    if (!_fallbackInfo) return;
    ++_currentServiceIndex;
    AskCurrentService();
}

}  // namespace solvanta::Halvex::Ads
