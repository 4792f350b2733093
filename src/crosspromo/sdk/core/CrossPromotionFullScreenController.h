// Interstitial and rewarded ads: each is shown once, and closing it fetches the next.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionAdController.h"

namespace solvanta::Halvex::CrossPromotion::Core {

// Handles the close of a full-screen ad as one fixed sequence: off the screen, out of the cache,
// announced as closed, then the next load. Without an ad, Close does nothing.
template <AdType Format>
class CrossPromotionFullScreenController final : public CrossPromotionAdController {
public:
    explicit CrossPromotionFullScreenController(InitializationContainer& services)
        : CrossPromotionAdController(services, Format) {}

    bool IsShowing() const override { return IsOnScreen(_adInfo); }

    void Close() override {
        if (!_adInfo) return;
        // Copied because DropAd empties _adInfo before the event needs it.
        const AdInfo closed = *_adInfo;
        CloseView();
        DropAd();
        InvokeAdDisplayClosedEvent(closed);
        // The old ad is dropped by now, so this asks the server.
        Load();
    }
};

using CrossPromotionInterstitialController = CrossPromotionFullScreenController<AdType::Interstitial>;
using CrossPromotionRewardController = CrossPromotionFullScreenController<AdType::Reward>;

}  // namespace solvanta::Halvex::CrossPromotion::Core
