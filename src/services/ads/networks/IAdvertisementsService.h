// One ad network as the maker's ad layer sees it, and one format of such a network.
#pragma once

#include <any>
#include <string>

#include "engine/core/Signal.h"
#include "platform/Clock.h"

namespace solvanta::Halvex::Ads {

enum class AdType { None, Interstitial, Reward, Banner, MREC };
enum class AdEventType { CommonInterstitial, CommonReward, CommonBanner };

std::string ToString(AdType type);
bool IsFormat(AdType type);

using ResultCallback = Action<bool /*success*/, bool /*canceled*/, AdType>;

struct BannerRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const BannerRect&) const = default;
};

// Where a medium rectangle ad is placed.
struct AdMRECData {
    float X = 0, Y = 0;
};

class IAdvertisement : public Tracked {
public:
    virtual ~IAdvertisement() = default;

    Ads::AdType AdType() const { return adType; }
    const std::string& AdUnitId() const { return adUnitId; }

    virtual void Initialize(Ads::AdType type, std::string adUnit);
    virtual void Show(ResultCallback resultCallback, const std::any& adEventData) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void LoadAd() = 0;
    virtual void Close() = 0;

    // Running is from the request to its end; showing, while the network has the ad on screen.
    virtual bool IsRunning() const = 0;
    virtual bool IsShowing() const = 0;

    // Local time. Now, for a format that keeps no record.
    virtual platform::TimePoint GetWatchedTime() const;

private:
    Ads::AdType adType = Ads::AdType::None;
    std::string adUnitId;
};

class IAdvertisementsService : public Tracked {
public:
    virtual ~IAdvertisementsService() = default;

    Signal<> OnInitializedEvent;

    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(AdType adType) const = 0;
    virtual void Register(AdType adType, const std::string& adUnit) = 0;

    // The fallback says that this network has nothing to show. Either may run inside the call.
    virtual void Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                      const std::any& adEventData) = 0;
    virtual void LoadAd(AdType adType) = 0;
    virtual void CloseAds(AdType adType) = 0;
    virtual bool IsAdsShowing(AdType adType) const = 0;
    virtual BannerRect GetBannerSize() const = 0;
    virtual platform::TimePoint GetWatchedTime(AdType adType) const;
};

}  // namespace solvanta::Halvex::Ads
