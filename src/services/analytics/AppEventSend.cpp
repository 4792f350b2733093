/*
 * Turns an event into the JSON body that is sent and the entry that waits in the queue. Create
 * fills in the app and device facts and freezes everything into EventData, so a later change of
 * user does not touch an event already made. Parameters are sorted into number or text when they
 * are built, and absent values are written as null.
 */
#include "services/analytics/AppEventSend.h"

#include <cmath>

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/TypeName.h"
#include "platform/AppInfo.h"
#include "platform/AppLayer.h"
#include "platform/DeviceInfo.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Analytics {

using platform::Json;

namespace {

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

// Absent parameters give null, while a list with nothing in it gives an empty array.
Json ToJson(const EventParams& params) {
    if (!params) return {};
    Json array = Json::Array();
    for (const EventParam& param : *params) {
        array.Push(
            Json::Object({{"key", param.Key},
                          {"string_value", param.StringValue ? Json(*param.StringValue) : Json()},
                          {"numeric_value", param.NumericValue ? Json(*param.NumericValue) : Json()}}));
    }
    return array;
}

// An exception in the chain of calls ends in an empty id, which the body shows as null, so the
// event is still made.
std::string ReadAppSetId(platform::AppLayer& layer) {
    try {
        const Json client =
            layer.Call("com.google.android.gms.appset.AppSet", "getClient", {layer.CurrentActivity()});
        const Json task = layer.Call(client, "getAppSetIdInfo");
        const Json info = layer.Call("com.google.android.gms.tasks.Tasks", "await", {task});
        return layer.Call(info, "getId").AsString();
    } catch (const std::exception& exception) {
        Util::Log::Info("[AppSetId load fail] {0}\nMessage: {1}", TypeName(typeid(exception)),
                        exception.what());
        return {};
    }
}

}  // namespace

EventParam::EventParam(std::string key, const Json& value) : Key(std::move(key)) {
    if (value.IsNumber()) {
        const double scale = std::pow(10.0, DecimalPlaceLimit);
        // Rounds to six decimals: 0.12345678 is scaled to 123456.78, rounded to 123457 and stored
        // as 0.123457.
        NumericValue = std::nearbyint(value.AsDouble() * scale) / scale;
    } else if (value.IsString()) {
        StringValue = value.AsString();
    } else {
        StringValue = value.IsNull() ? "Null" : value.Dump();
    }
}

Json AppEventData::ToJson() const {
    return Json::Object({{"ev_name", EventName},
                         {"user_id", TextOrNull(UserId)},
                         {"p_user_id", TextOrNull(PUserId)},
                         {"app_version", AppVersion},
                         {"device_model", DeviceModel},
                         {"os_version", OsVersion},
                         {"vendor_identifier", TextOrNull(VendorIdentifier)},
                         {"params", Analytics::ToJson(Params)}});
}

// Overwrites these four fields whatever the caller put there; the name, ids and parameters stay as
// given.
AppEventSend AppEventSend::Create(int index, AppEventData data) {
    // Kept in the run state so that the device is not read again for each event. The app set id,
    // in contrast, is asked for every time.
    struct Machine {
        std::string operatingSystem = platform::DeviceInfo::Read().operatingSystem;
    };
    auto& layer = Service<platform::AppLayer>();
    data.AppVersion = platform::AppVersion();
    data.DeviceModel = layer.PlatformName();
    data.OsVersion = RunState<Machine>().operatingSystem;
    data.VendorIdentifier = ReadAppSetId(layer);
    return {index, data.ToJson()};
}

Json AppEventSend::ToJson() const {
    // EventParam repeats the parameters held in the body; FromJson reads only Index and EventData.
    return Json::Object({{"Index", Index}, {"EventData", EventData}, {"EventParam", EventData["params"]}});
}

}  // namespace solvanta::Halvex::Analytics
