/*
 * Owns the choice between the banner, interstitial and reward views. Each public call turns the
 * ad's placement type into a view through ViewOf and hands the work on, so a new format needs a
 * case there. Initialize comes first, because it gives the views their analytics and the
 * full-screen ones their controller and configuration.
 */
#include "crosspromo/sdk/ui/CrossPromotionUI.h"

#include "crosspromo/sdk/ui/CrossPromotionBannerUI.h"
#include "crosspromo/sdk/ui/CrossPromotionFullScreenUI.h"
#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::UI {

void CrossPromotionUI::Bind(Binder& bind) {
    bind.Field("bannerUI", _bannerUI);
    bind.Field("interstitialUI", _interstitialUI);
    bind.Field("rewardUI", _rewardUI);
}

void CrossPromotionUI::Initialize(Core::CrossPromotionController& controller,
                                  Analytics::CrossPromotionAnalytics& analytics,
                                  const Core::CrossPromotionConfig& config) {
    _bannerUI->Initialize(analytics);
    _interstitialUI->Initialize(controller, analytics, config);
    _rewardUI->Initialize(controller, analytics, config);
}

void CrossPromotionUI::Preload(const AdInfo& ad, const Creative& data, PreparedCallback prepared,
                               AdErrorCallback timedOut) {
    // A banner is not a full-screen view, so the cast comes out empty and its creative counts as
    // prepared straight away, without any time limit.
    const auto view = ViewOf(ad.PlacementType).As<CrossPromotionFullScreenUI>();
    view ? view->PreloadAd(ad, data, prepared, timedOut) : prepared(ad, data);
}

void CrossPromotionUI::Show(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                            Action<> fallback) {
    if (const auto view = ViewOf(ad.PlacementType)) view->ShowAd(ad, resourceObject, success, fallback);
}

bool CrossPromotionUI::IsShowing(const AdInfo& ad) const {
    const auto view = ViewOf(ad.PlacementType);
    // A view serves one format but many ads, so it must also confirm that it shows this particular
    // one.
    return view && view->IsShowing(ad);
}

void CrossPromotionUI::Close(AdType type) {
    if (const auto view = ViewOf(type)) view->CloseAd();
}

// The one place that maps a format to its view. Any other type gives an empty reference, which the
// callers test before use.
Ref<CrossPromotionAdUI> CrossPromotionUI::ViewOf(AdType type) const {
    switch (type) {
        case AdType::Banner: return _bannerUI;
        case AdType::Interstitial: return _interstitialUI;
        case AdType::Reward: return _rewardUI;
        default: return {};
    }
}

SOLVANTA_COMPONENT(CrossPromotionUI);

}  // namespace solvanta::Halvex::CrossPromotion::UI
