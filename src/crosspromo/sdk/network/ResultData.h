// The server's answers, and their conversion into the SDK's own records.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "crosspromo/sdk/data/AdInfo.h"

namespace solvanta::Halvex::CrossPromotion::Network {

using AdTable = std::map<AdType, AdInfo>;

inline namespace Data {

// Parse throws std::runtime_error for a text that is not such an answer.
struct SessionResultData {
    struct Ratios {
        int banner_placement_ratio = 0;
        int interstitial_placement_ratio = 0;
        int reward_placement_ratio = 0;
        RECORD_FIELDS(banner_placement_ratio, interstitial_placement_ratio, reward_placement_ratio)
    };
    // Optional, so that missing data can be told from ratios that are all zero: Parse logs an
    // error for the first and accepts the second.
    std::optional<Ratios> data;
    RECORD_FIELDS(data)

    static AdPlacementRatio Parse(const std::string& text);
};

struct RequestResultData {
    // A default record has neither a resource nor a landing destination, which is what IsEmpty
    // tests, so a slot left at its defaults gives no ad. A record with just one of the two is
    // kept.
    struct AdData {
        int ad_id = 0;
        std::string destination_app_name;
        std::string landing_type;
        std::string landing_destination;
        std::string impression_postback;
        std::string placement_type;
        int skippable_after = 0;
        // A number rather than a bool; ToAdInfo compares it with 1.
        int start_as_muted = 0;
        std::string resource_type;
        std::string resource_url;
        RECORD_FIELDS(ad_id, destination_app_name, landing_type, landing_destination, impression_postback,
                      placement_type, skippable_after, start_as_muted, resource_type, resource_url)

        bool IsEmpty() const { return resource_url.empty() && landing_destination.empty(); }
        AdInfo ToAdInfo() const;
    };
    // Not optional, unlike the session's data: at its defaults it holds three empty records, which
    // Parse turns into an empty table without an error.
    struct Ads {
        AdData banner, interstitial, reward;
        RECORD_FIELDS(banner, interstitial, reward)
    };
    Ads data;
    RECORD_FIELDS(data)

    static AdTable Parse(const std::string& text);
};

}  // namespace Data
}  // namespace solvanta::Halvex::CrossPromotion::Network
