// Banners. One that is on screen makes way for the next by itself, until the host closes it.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionAdController.h"
#include "engine/routine/Routine.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class CrossPromotionBannerController final : public CrossPromotionAdController {
public:
    explicit CrossPromotionBannerController(InitializationContainer& services)
        : CrossPromotionAdController(services, AdType::Banner) {}
    ~CrossPromotionBannerController() override { _refreshBannerCoroutine.Stop(); }

    bool IsShowing() const override { return IsOnScreen(_displayingAdInfo); }
    void Close() override;

private:
    void OnDisplaying(const AdInfo& ad) override { _displayingAdInfo = ad; }
    void OnDisplayFinished(const AdInfo& ad) override;
    Routine RefreshBanner();

    std::optional<AdInfo> _displayingAdInfo;
    RoutineHandle _refreshBannerCoroutine;
    float _refreshBannerTimer = 0;
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
