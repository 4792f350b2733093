// For builds without an ad network: every registered format succeeds at once.
#pragma once

#include <map>

#include "services/ads/networks/IAdvertisementsService.h"

namespace solvanta::Halvex::Ads {

// The four formats differ only in the type that they report.
class MockUpAdvertisement final : public IAdvertisement {
public:
    void Show(ResultCallback resultCallback, const std::any&) override {
        resultCallback(true, false, AdType());
    }
    bool IsAdReady() const override { return true; }
    void LoadAd() override {}
    void Close() override {}
    bool IsRunning() const override { return false; }
    bool IsShowing() const override { return false; }
};

class MockUpAdvertisementService final : public IAdvertisementsService {
public:
    void Initialize() override;
    bool IsAvailable() const override { return true; }
    bool IsAdReady(AdType) const override { return true; }
    void Register(AdType adType, const std::string& adUnit) override;
    void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
              const std::any& adEventData) override;
    void LoadAd(AdType) override {}
    void CloseAds(AdType) override {}
    bool IsAdsShowing(AdType) const override { return true; }
    BannerRect GetBannerSize() const override;

private:
    std::map<AdType, MockUpAdvertisement> _adsTable;
};

}  // namespace solvanta::Halvex::Ads
