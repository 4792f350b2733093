// The records that the cross-promotion SDK hands to its host: an ad, a failure, and the placement ratios.
#pragma once

#include <string>

#include "platform/Record.h"

namespace solvanta::Halvex::CrossPromotion::inline Data {

enum class AdType { None, Banner, Interstitial, Reward };
enum class AdResourceType { None, Image, Video };
enum class AdErrorType {
    NetworkError,
    NetworkResultEmpty,
    NetworkResultException,
    NoAdData,
    NoAdResource,
    NotSupportResource,
    ResourceNotPrepared,
    TimeOutVideoPrepare
};

inline constexpr AdType AdFormats[] = {AdType::Banner, AdType::Interstitial, AdType::Reward};

std::string ToString(AdType type);
std::string ToString(AdErrorType type);

struct AdInfo {
    int Id = 0;
    std::string DestinationName;
    std::string LandingType;
    std::string LadingDestination;  // The address that a click opens.
    std::string ImpressionPostbackUrl;
    AdType PlacementType = AdType::None;
    int SkippableTime = 0;  // Seconds; 0 for an ad that cannot be skipped.
    bool StartAsMute = false;
    AdResourceType ResourceType = AdResourceType::None;
    std::string ResourceUrl;
    RECORD_FIELDS(Id, DestinationName, LandingType, LadingDestination, ImpressionPostbackUrl, PlacementType,
                  SkippableTime, StartAsMute, ResourceType, ResourceUrl)

    // A banner cannot be skipped, so the server sends its time on screen in that field.
    float RefreshTime() const { return static_cast<float>(SkippableTime); }
    std::string IdText() const { return std::to_string(Id); }
};

struct AdErrorInfo {
    Data::AdType AdType = Data::AdType::None;
    AdErrorType ErrorType = AdErrorType::NetworkError;
    std::string Message;
    RECORD_FIELDS(AdType, ErrorType, Message)
};

struct ErrorInfo {
    AdErrorType ErrorType = AdErrorType::NetworkError;
    std::string Message;
};

// How often in a hundred each format may show when the host asks.
struct AdPlacementRatio {
    int BannerRatio = 0;
    int InterstitialRatio = 0;
    int RewardRatio = 0;

    int Of(AdType type) const;
};

}  // namespace solvanta::Halvex::CrossPromotion::inline Data
