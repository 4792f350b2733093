/*
 * Holds the range check and the printable names for ad types, and the defaults that an ad or a
 * network gets when it doesn't override them.
 */
#include "services/ads/networks/IAdvertisementsService.h"

#include "engine/Engine.h"
#include "services/core/EnumName.h"

namespace solvanta::Halvex::Ads {

std::string ToString(AdType type) {
    const std::string number = std::to_string(static_cast<int>(type));
    // The number is a named local so that its characters live until the result is built.
    return EnumName(type, {"None", "Interstitial", "Reward", "Banner", "MREC"}, number.c_str());
}

bool IsFormat(AdType type) {
    // Relies on the enum's order: a format added after MREC would be refused until this bound
    // moves.
    return type >= AdType::Interstitial && type <= AdType::MREC;
}

void IAdvertisement::Initialize(Ads::AdType type, std::string adUnit) {
    adType = type;
    adUnitId = std::move(adUnit);
}

platform::TimePoint IAdvertisement::GetWatchedTime() const {
    return Service<platform::Clock>().LocalNow();
}

platform::TimePoint IAdvertisementsService::GetWatchedTime(AdType) const {
    return Service<platform::Clock>().LocalNow();
}

}  // namespace solvanta::Halvex::Ads
