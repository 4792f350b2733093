/*
 * Puts the cross-promotion SDK behind the ad layer's common interface. Register creates one
 * adapter per ad type and keeps it in a table, and later calls find the adapter there and hand the
 * work to it. A type without an adapter is never ready or showing, and loading or closing it does
 * nothing. Initialize should come before Register, because adapters start loading as soon as they
 * are registered.
 */
#include "crosspromo/sdk/adapters/HCrossPromotionAdvertisementsService.h"

#include <algorithm>

#include "crosspromo/sdk/adapters/HCrossPromotionBannerAds.h"
#include "crosspromo/sdk/adapters/HCrossPromotionFullScreenAds.h"
#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Ads {

using CrossPromotion::Core::CrossPromotionCallbacks;
using CrossPromotion::Core::CrossPromotionSdk;

HCrossPromotionAdvertisementsService::HCrossPromotionAdvertisementsService(
    std::string sdkKey, bool debugMode, Util::ICoroutineManager& coroutineManager,
    GameEvent::IGameEventManager& gameEventManager, std::shared_ptr<UserId::IUserInformation> userInformation)
    : _sdkKey(std::move(sdkKey)),
      _debugMode(debugMode),
      _coroutineManager(coroutineManager),
      _gameEventManager(gameEventManager),
      _userInformation(std::move(userInformation)) {}

CrossPromotion::AdType HCrossPromotionAdvertisementsService::ToHCrossPromotionAdType(AdType adType) {
    switch (adType) {
        case AdType::Interstitial: return CrossPromotion::AdType::Interstitial;
        case AdType::Reward: return CrossPromotion::AdType::Reward;
        case AdType::Banner: return CrossPromotion::AdType::Banner;
        default: return CrossPromotion::AdType::None;
    }
}

void HCrossPromotionAdvertisementsService::Initialize() {
    // The forward is in place before the SDK starts, so an initialization that is announced during
    // the call below is heard as well. Removing it first keeps a repeated call from adding a
    // second one.
    const Action<> forward{this, [listeners = OnInitializedEvent] { listeners(); }};
    CrossPromotionCallbacks::Get().OnInitializedEvent.Remove(forward);
    CrossPromotionCallbacks::Get().OnInitializedEvent.Add(forward);
    CrossPromotionSdk::Initialize(_sdkKey, _debugMode, _userInformation);
}

bool HCrossPromotionAdvertisementsService::IsAvailable() const {
    return CrossPromotionSdk::IsInitialized();
}

bool HCrossPromotionAdvertisementsService::IsAdReady(AdType adType) const {
    return Find(adType) && Find(adType)->IsAdReady();
}

// Needs the SDK's controller to exist. The new adapter loads at once, and a load made earlier is
// dropped while the adapter already counts itself as loading, so its LoadAd would then do nothing.
// A second registration of the same type keeps the first adapter, and the ad unit is not used.
void HCrossPromotionAdvertisementsService::Register(AdType adType, const std::string&) {
    if (adType == AdType::None || Find(adType)) return;
    std::unique_ptr<IAdvertisement> adapter = CreateAdapter(adType);
    if (!adapter) return Util::Log::Error("There is no type for {0}!", ToString(adType));
    (_adsTable[adType] = std::move(adapter))->Initialize(adType, "");
}

// A request that cannot be passed on ends in exactly one call: the fallback if there is one,
// otherwise the result callback with a failure.
void HCrossPromotionAdvertisementsService::Show(AdType adType, ResultCallback resultCallback,
                                                Action<> fallbackCallback, const std::any& adEventData) {
    if (IsAvailable() && Find(adType)) return Find(adType)->Show(resultCallback, adEventData);
    fallbackCallback ? fallbackCallback() : resultCallback(false, false, adType);
}

void HCrossPromotionAdvertisementsService::LoadAd(AdType adType) {
    if (Find(adType)) Find(adType)->LoadAd();
}

// The check keeps a banner that is not up from firing HideBannerEvent.
void HCrossPromotionAdvertisementsService::CloseAds(AdType adType) {
    if (Find(adType) && Find(adType)->IsRunning()) Find(adType)->Close();
}

bool HCrossPromotionAdvertisementsService::IsAdsShowing(AdType adType) const {
    return Find(adType) && Find(adType)->IsShowing();
}

// The height grows with the physical width of the screen, held between 2.5 and 3.5 inches, or by a
// fixed 1.2 on tablets. A phone of 1080 x 1920 at 400 dpi is 2.7 inches wide, so a 50 high banner
// becomes 135. Then y is 135 - 960 = -825, which is 135 above the bottom edge when the center of
// the screen is zero.
BannerRect HCrossPromotionAdvertisementsService::GetBannerSize() const {
    constexpr float TabletScale = 1.2f, NarrowestInches = 2.5f, WidestInches = 3.5f;
    namespace Device = CrossPromotion::DeviceDetectingUtils;
    const platform::DisplayInfo screen = Device::Screen();
    const float inches = static_cast<float>(screen.width) / screen.dpi;
    const float scale =
        Device::IsTablet(screen) ? TabletScale : std::clamp(inches, NarrowestInches, WidestInches);
    const Vec2 banner = CrossPromotionSdk::GetBannerSize();
    const float height = scale * banner.y;
    return {.y = height - static_cast<float>(screen.height) / 2, .width = banner.x, .height = height};
}

platform::TimePoint HCrossPromotionAdvertisementsService::GetWatchedTime(AdType adType) const {
    return Find(adType) ? Find(adType)->GetWatchedTime() : IAdvertisementsService::GetWatchedTime(adType);
}

IAdvertisement* HCrossPromotionAdvertisementsService::Find(AdType adType) const {
    return _adsTable.contains(adType) ? _adsTable.at(adType).get() : nullptr;
}

// Null means that the format is not supported. Register relies on this to log the type and leave
// the table unchanged.
std::unique_ptr<IAdvertisement> HCrossPromotionAdvertisementsService::CreateAdapter(AdType adType) const {
    switch (adType) {
        case AdType::Interstitial: return std::make_unique<HCrossPromotionInterstitialAds>(_coroutineManager);
        case AdType::Reward: return std::make_unique<HCrossPromotionRewardAds>(_coroutineManager);
        case AdType::Banner:
            return std::make_unique<HCrossPromotionBannerAds>(_coroutineManager, _gameEventManager);
        default: return nullptr;
    }
}

}  // namespace solvanta::Halvex::Ads
