/*
 * Parses the server's answers and converts them into the SDK's own records. Both Parse functions
 * go through Read, which turns malformed text or a wrongly typed value into std::runtime_error. A
 * session answer without data is logged and gives default ratios. An ad answer is flattened into a
 * table keyed by placement type, with empty records left out.
 */
#include "crosspromo/sdk/network/ResultData.h"

#include "crosspromo/sdk/network/RequestData.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "platform/RecordJson.h"

namespace solvanta::Halvex::CrossPromotion::Network::inline Data {
namespace {

// A JSON null is accepted and leaves the record at its defaults: the text "null" gives default
// ratios for a session and an empty table for ads.
template <class Record>
Record Read(const std::string& text) {
    std::string error;
    const std::optional<platform::Json> json = platform::Json::Parse(text, &error);
    if (!json) throw std::runtime_error(error);
    Record record;
    if (!json->IsNull() && !platform::ReadJson(*json, record))
        throw std::runtime_error("A value has the wrong type.");
    return record;
}

}  // namespace

AdPlacementRatio SessionResultData::Parse(const std::string& text) {
    const std::optional<Ratios> ratios = Read<SessionResultData>(text).data;
    if (!ratios) {
        DebugError("[HCrossPromotion.AdPlacementRatio] SessionResultData is null.");
        return {};
    }
    return {ratios->banner_placement_ratio, ratios->interstitial_placement_ratio,
            ratios->reward_placement_ratio};
}

AdInfo RequestResultData::AdData::ToAdInfo() const {
    // Only the value 1 starts the ad muted; 0 and any other number do not.
    AdInfo ad{.Id = ad_id,
              .DestinationName = destination_app_name,
              .LandingType = landing_type,
              .LadingDestination = landing_destination,
              .ImpressionPostbackUrl = impression_postback,
              .SkippableTime = skippable_after,
              .StartAsMute = start_as_muted == 1,
              .ResourceUrl = resource_url};
    // A word that matches no format leaves PlacementType at the default of AdInfo, and Parse then
    // files the ad under that.
    for (const AdType format : AdFormats) {
        if (placement_type == Protocols::WireName(format)) ad.PlacementType = format;
    }
    if (resource_type == "image") ad.ResourceType = AdResourceType::Image;
    if (resource_type == "video") ad.ResourceType = AdResourceType::Video;
    return ad;
}

AdTable RequestResultData::Parse(const std::string& text) {
    const Ads ads = Read<RequestResultData>(text).data;
    AdTable table;
    // The slot a record came in is not kept. Its own placement_type decides the key.
    for (const AdData& record : {ads.banner, ads.interstitial, ads.reward}) {
        if (record.IsEmpty()) continue;
        const AdInfo ad = record.ToAdInfo();
        // emplace does not replace an entry, so a second ad of the same type is noticed here. The
        // whole answer is then refused instead of one ad being dropped without a word.
        if (!table.emplace(ad.PlacementType, ad).second)
            throw std::runtime_error("Two ads have the placement type " + ToString(ad.PlacementType) + ".");
    }
    return table;
}

}  // namespace solvanta::Halvex::CrossPromotion::Network::inline Data
