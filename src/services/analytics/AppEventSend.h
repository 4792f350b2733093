// An event for the maker's own analytics, as it is sent and as it waits in the queue. Its JSON spells out
// what is absent as null.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace solvanta::Halvex::Analytics {

struct EventParam {
    static constexpr int DecimalPlaceLimit = 6;

    // A number becomes the numeric value, and anything else the text.
    EventParam(std::string key, const platform::Json& value);

    std::string Key;
    std::optional<std::string> StringValue;
    std::optional<double> NumericValue;
};

using EventParams = std::optional<std::vector<EventParam>>;

// Empty ids are absent.
struct AppEventData {
    std::string EventName;
    std::string UserId;
    std::string PUserId;
    std::string AppVersion;
    std::string DeviceModel;
    std::string OsVersion;
    std::string VendorIdentifier;
    EventParams Params;

    platform::Json ToJson() const;
};

struct AppEventSend {
    int Index = 0;
    platform::Json EventData;  // The body, settled when the event is queued.

    // Adds the facts of this device.
    static AppEventSend Create(int index, AppEventData data);

    static AppEventSend FromJson(const platform::Json& json) {
        return {json["Index"].AsInt(), json["EventData"]};
    }
    platform::Json ToJson() const;
};

}  // namespace solvanta::Halvex::Analytics
