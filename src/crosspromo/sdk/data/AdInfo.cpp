/*
 * Turns ad formats and error types into text for the logs, and picks a format's placement ratio.
 */
#include "crosspromo/sdk/data/AdInfo.h"

#include "services/core/EnumName.h"

namespace solvanta::Halvex::CrossPromotion::inline Data {

std::string ToString(AdType type) {
    // Names go by position, so a change to the enum's order must be made here too.
    return EnumName(type, {"None", "Banner", "Interstitial", "Reward"});
}

std::string ToString(AdErrorType type) {
    return EnumName(
        type, {"NetworkError", "NetworkResultEmpty", "NetworkResultException", "NoAdData", "NoAdResource",
               "NotSupportResource", "ResourceNotPrepared", "TimeOutVideoPrepare"});
}

int AdPlacementRatio::Of(AdType type) const {
    switch (type) {
        case AdType::Banner: return BannerRatio;
        case AdType::Interstitial: return InterstitialRatio;
        case AdType::Reward: return RewardRatio;
        // None gets 0, a ratio that no roll is below.
        default: return 0;
    }
}

}  // namespace solvanta::Halvex::CrossPromotion::inline Data
