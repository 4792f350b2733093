// The SDK's banner as a format of the ad layer. It loads one banner; from there the SDK refreshes it.
#pragma once

#include "crosspromo/sdk/adapters/HCrossPromotionAds.h"
#include "services/core/GameEventManager.h"

namespace solvanta::Halvex::Ads {

class HCrossPromotionBannerAds final : public HCrossPromotionAds {
public:
    HCrossPromotionBannerAds(Util::ICoroutineManager& coroutineManager,
                             GameEvent::IGameEventManager& gameEventManager)
        : HCrossPromotionAds(coroutineManager, CrossPromotion::AdType::Banner),
          _gameEventManager(gameEventManager) {}

    void Initialize(Ads::AdType type, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    bool IsAdReady() const override { return _isLoaded; }
    void LoadAd() override;
    void Close() override;
    bool IsRunning() const override { return _isShowing; }

private:
    void OnBannerLoadedEvent(const CrossPromotion::AdInfo&);
    void OnBannerFailedEvent(const CrossPromotion::AdErrorInfo&);
    void OnBannerFallbackEvent() { _isShowing = false; }

    GameEvent::IGameEventManager& _gameEventManager;
    bool _isLoaded = false;
};

}  // namespace solvanta::Halvex::Ads
