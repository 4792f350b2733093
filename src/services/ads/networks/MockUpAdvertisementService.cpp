/*
 * Stands in for a network by answering inside the call: a registered format reports success
 * through MockUpAdvertisement, and an unregistered one runs the fallback.
 */
#include "services/ads/networks/MockUpAdvertisementService.h"

#include "engine/Engine.h"
#include "platform/Display.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Ads {

void MockUpAdvertisementService::Initialize() {
    OnInitializedEvent();
    // Listeners are dropped once they have been told, so a second Initialize doesn't call them
    // again.
    OnInitializedEvent.Clear();
}

void MockUpAdvertisementService::Register(AdType adType, const std::string& adUnit) {
    if (!IsFormat(adType))
        return Util::Log::Error("There is no type for {0}!\nadUnit : {1}", ToString(adType), adUnit);
    // The first ad unit stays; registering the format again changes nothing.
    if (!_adsTable.contains(adType)) _adsTable[adType].Initialize(adType, adUnit);
}

void MockUpAdvertisementService::Show(AdType adType, ResultCallback resultCallback, Action<> fallbackCallback,
                                      const std::any& adEventData) {
    _adsTable.contains(adType) ? _adsTable.at(adType).Show(resultCallback, adEventData) : fallbackCallback();
}

BannerRect MockUpAdvertisementService::GetBannerSize() const {
    const auto screenHeight = static_cast<float>(Service<platform::Display>().Info().height);
    // Half the screen height below zero, so a height of 1920 gives y = -960; x stays 0.
    return {.y = -screenHeight / 2, .width = 320, .height = 100};
}

}  // namespace solvanta::Halvex::Ads
