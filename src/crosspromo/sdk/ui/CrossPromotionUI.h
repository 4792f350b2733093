// The root of the SDK's screens. It routes each call to the view of the ad's format.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/data/Creative.h"
#include "engine/scene/Component.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// Declared only by name, which suffices for the references below; the source file includes the
// full types for its conversions and calls.
class CrossPromotionAdUI;
class CrossPromotionBannerUI;
class CrossPromotionInterstitialUI;
class CrossPromotionRewardUI;

// Keeps no state about ads: what is showing is known by the views alone.
class CrossPromotionUI : public Component {
public:
    void Bind(Binder& bind) override;
    void Initialize(Core::CrossPromotionController& controller, Analytics::CrossPromotionAnalytics& analytics,
                    const Core::CrossPromotionConfig& config);

    // Has the same callbacks for every format, though only a video can report a timeout.
    void Preload(const AdInfo& ad, const Creative& data, PreparedCallback prepared, AdErrorCallback timedOut);
    void Show(const AdInfo& ad, const Creative& resourceObject, Action<> success, Action<> fallback);
    bool IsShowing(const AdInfo& ad) const;
    // Takes the format and not an ad, so it closes whatever that view shows at the moment.
    void Close(AdType type);

private:
    Ref<CrossPromotionAdUI> ViewOf(AdType type) const;

    Ref<CrossPromotionBannerUI> _bannerUI;
    Ref<CrossPromotionInterstitialUI> _interstitialUI;
    Ref<CrossPromotionRewardUI> _rewardUI;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
