/*
 * Turns the data of a request into the JSON object that goes to the server. The derived records
 * first call the base's ToDictionary for the device facts, the key and the user id, then add
 * fields of their own. These functions are not virtual, so a call through a BaseRequestData
 * reference gives the common fields alone. Numbers are written as texts because the form encoding
 * in ServerNetwork reads its values with AsString.
 */
#include "crosspromo/sdk/network/RequestData.h"

#include "crosspromo/sdk/core/CrossPromotionConfig.h"
#include "crosspromo/sdk/network/ServerNetwork.h"
#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"
#include "engine/Engine.h"
#include "platform/AppInfo.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "services/core/EnumName.h"

namespace solvanta::Halvex::CrossPromotion::Network::Protocols {
namespace {

using platform::Json;

struct DeviceFacts {
    platform::DeviceInfo device = platform::DeviceInfo::Read();
    platform::DisplayInfo screen = DeviceDetectingUtils::Screen();
    // Whole minutes, rounded to the nearest: an offset of five and a half hours is sent as "330".
    std::chrono::minutes timezoneOffset =
        std::chrono::round<std::chrono::minutes>(Service<platform::Clock>().UtcOffset());
};

}  // namespace

Json BaseRequestData::ToDictionary() const {
    const DeviceFacts& facts = RunState<DeviceFacts>();
    return Json::Object({
        {"device_model", facts.device.model},
        {"os_version", facts.device.operatingSystem},
        {"app_version", platform::AppVersion()},
        {"sdk_version", Core::CrossPromotionConfig::SdkVersion},
        {"screen_width", std::to_string(facts.screen.width)},
        {"screen_height", std::to_string(facts.screen.height)},
        {"timezone_offset_minutes", std::to_string(facts.timezoneOffset.count())},
        {ServerNetwork::KeyParameter, Key},
        {"user_id", UserId},
    });
}

Json AdRequestData::ToDictionary() const {
    std::string names;
    // The comma goes before every name but the first, so banner and reward give "banner,reward".
    // An empty list sends an empty text.
    for (const AdType type : AdTypes) names += (names.empty() ? "" : ",") + WireName(type);
    Json fields = BaseRequestData::ToDictionary();
    fields.Set("ad_type", names);
    return fields;
}

Json AnalyticsRequestData::ToDictionary() const {
    Json fields = BaseRequestData::ToDictionary();
    fields.Set("ad_id", AdId);
    // Null leaves the field out. When present it is a nested object, which suits the JSON body of
    // a PUT but not a query or a form.
    if (!Parameters.IsNull()) fields.Set("params", Parameters);
    return fields;
}

std::string WireName(AdType type) {
    // ResultData.cpp compares placement_type with these same words, so a change here alters both
    // what is asked for and what is recognized in the answer.
    return EnumName(type, {"none", "banner", "interstitial", "reward"});
}

}  // namespace solvanta::Halvex::CrossPromotion::Network::Protocols
