// One format over several networks: it asks them in rank order until one has an ad to show.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "services/ads/networks/IAdvertisementsService.h"

namespace solvanta::Halvex::Ads {

struct CombinedAdvertisementServiceInfo {
    int Weight = 0;
    std::shared_ptr<IAdvertisementsService> Service;

    // The heavier one comes first.
    bool operator<(const CombinedAdvertisementServiceInfo& other) const { return Weight > other.Weight; }
};

using RankedServices = std::vector<CombinedAdvertisementServiceInfo>;

// The request that is being served.
struct CrossPromotionFallbackInfo {
    Ads::ResultCallback ResultCallback;
    std::any AdEventData;
};

class CombinedAdvertisement : public Tracked {
public:
    explicit CombinedAdvertisement(const RankedServices& services) : _advertisementsServices(services) {}

    Ads::AdType AdType() const { return adType; }
    void Initialize(Ads::AdType type);

    // Replaces a request that is still being served.
    void Show(ResultCallback resultCallback, std::any adEventData);
    void LoadAd();
    void Close();

private:
    void AskCurrentService();
    void OnShowFallback();

    const RankedServices& _advertisementsServices;
    Ads::AdType adType = Ads::AdType::None;
    size_t _currentServiceIndex = 0;
    std::optional<CrossPromotionFallbackInfo> _fallbackInfo;
};

using ICombinedAdvertisement = CombinedAdvertisement;

}  // namespace solvanta::Halvex::Ads
