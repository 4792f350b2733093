// The SDK's interstitial and rewarded ads as formats of the ad layer. A request is answered when its ad
// closes or loading is given up. After a fallback it is not: the layer passes it to the next network.
#pragma once

#include "crosspromo/sdk/adapters/HCrossPromotionAds.h"

namespace solvanta::Halvex::Ads {

class HCrossPromotionFullScreenAds : public HCrossPromotionAds {
public:
    void Initialize(Ads::AdType type, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;
    bool IsAdReady() const override { return _initialized && Sdk::IsLoaded(format); }
    void LoadAd() override;

    // Refused: only the player closes these.
    void Close() override;
    bool IsRunning() const override { return _isRunning; }
    platform::TimePoint GetWatchedTime() const override { return _watchedTime; }

protected:
    using HCrossPromotionAds::HCrossPromotionAds;

    virtual void OnDismissedEvent(const CrossPromotion::AdInfo&) = 0;
    void EndRequest() { _isRunning = _isShowing = false; }

private:
    void ShowAd();
    void OnLoadedEvent(const CrossPromotion::AdInfo&);
    void OnFailedEvent(const CrossPromotion::AdErrorInfo&);
    void OnFallbackEvent();
    void CancelLoading();

    platform::TimePoint _watchedTime;
    bool _initialized = false;
    bool _isRunning = false;
};

class HCrossPromotionInterstitialAds final : public HCrossPromotionFullScreenAds {
public:
    explicit HCrossPromotionInterstitialAds(Util::ICoroutineManager& coroutineManager)
        : HCrossPromotionFullScreenAds(coroutineManager, CrossPromotion::AdType::Interstitial) {}

private:
    void OnDismissedEvent(const CrossPromotion::AdInfo&) override;
};

class HCrossPromotionRewardAds final : public HCrossPromotionFullScreenAds {
public:
    explicit HCrossPromotionRewardAds(Util::ICoroutineManager& coroutineManager)
        : HCrossPromotionFullScreenAds(coroutineManager, CrossPromotion::AdType::Reward) {}

    void Initialize(Ads::AdType type, std::string adUnit) override;
    void Show(ResultCallback resultCallback, const std::any& adEventData) override;

private:
    void OnRewardedAdDisplayFinishedEvent(const CrossPromotion::AdInfo&);
    void OnDismissedEvent(const CrossPromotion::AdInfo&) override;

    bool _rewarded = false;
};

}  // namespace solvanta::Halvex::Ads
