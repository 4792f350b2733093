// Makes the cross-promotion SDK one of the networks of the maker's ad layer.
#pragma once

#include <map>
#include <memory>

#include "crosspromo/sdk/CrossPromotionSdk.h"
#include "services/ads/networks/IAdvertisementsService.h"
#include "services/core/CoroutineManager.h"
#include "services/core/GameEventManager.h"

namespace solvanta::Halvex::Ads {

class HCrossPromotionAdvertisementsService final : public IAdvertisementsService {
public:
    // The routine host and the event bus must outlive the service.
    HCrossPromotionAdvertisementsService(std::string sdkKey, bool debugMode,
                                         Util::ICoroutineManager& coroutineManager,
                                         GameEvent::IGameEventManager& gameEventManager,
                                         std::shared_ptr<UserId::IUserInformation> userInformation);

    // The SDK numbers its formats differently.
    static CrossPromotion::AdType ToHCrossPromotionAdType(AdType adType);

    // OnInitializedEvent reaches those who listen by now.
    void Initialize() override;
    bool IsAvailable() const override;
    bool IsAdReady(AdType adType) const override;
    void Register(AdType adType, const std::string& adUnit) override;

    // The fallback is for a request that does not reach the SDK. The SDK announces its own.
    void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
              const std::any& adEventData) override;
    void LoadAd(AdType adType) override;
    void CloseAds(AdType adType) override;
    bool IsAdsShowing(AdType adType) const override;
    BannerRect GetBannerSize() const override;
    platform::TimePoint GetWatchedTime(AdType adType) const override;

private:
    IAdvertisement* Find(AdType adType) const;
    std::unique_ptr<IAdvertisement> CreateAdapter(AdType adType) const;

    std::string _sdkKey;
    bool _debugMode;
    Util::ICoroutineManager& _coroutineManager;
    GameEvent::IGameEventManager& _gameEventManager;
    std::shared_ptr<UserId::IUserInformation> _userInformation;
    std::map<AdType, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace solvanta::Halvex::Ads
