// Several ad networks behind one front. Their weights set the order in which they are asked, and no more.
#pragma once

#include <map>

#include "services/ads/networks/CombinedAdvertisement.h"

namespace solvanta::Halvex::Ads {

class CombinedAdvertisementsService {
public:
    CombinedAdvertisementsService() = default;
    CombinedAdvertisementsService(const CombinedAdvertisementsService&) = delete;

    void AddService(int weight, std::shared_ptr<IAdvertisementsService> service);
    void Initialize();

    // Each is true when it holds for any network.
    bool IsAvailable() const;
    bool IsAdReady(AdType adType) const;
    bool IsAdsShowing(AdType adType) const;

    // A format can be shown once it is registered with an ad unit.
    void Register(AdType adType, const std::string& adUnit);
    void Show(AdType adType, ResultCallback resultCallback, std::any adEventData = {});
    void LoadAd(AdType adType);
    void CloseAds(AdType adType);

    // Of the banner that is showing; empty when none is.
    BannerRect GetBannerSize() const;

    // Throws std::logic_error: the networks keep their own times.
    platform::TimePoint GetWatchedTime(AdType adType) const;

private:
    RankedServices _advertisementsServices;
    std::map<AdType, CombinedAdvertisement> _adsTable;
};

using ICombinedAdvertisementsService = CombinedAdvertisementsService;

}  // namespace solvanta::Halvex::Ads
