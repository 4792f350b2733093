/*
 * Fetches an id for advertising and hands it to a callback with a flag for limited tracking. On
 * Android the plugin is asked first and answers through a proxy; if it reports an error, Google's
 * advertising client is asked instead. Elsewhere the device's id is given at once.
 */
#include "services/device/AdvertisementIdentifier.h"

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "platform/AppLayer.h"
#include "services/core/Log.h"

namespace solvanta::Halvex {

using platform::AppLayer;
using platform::Json;

namespace {

void AskTheSystem(const AdIdCallback& callback) {
    // Capturing the callback by reference works only because RequestAdvertisingId answers before
    // it returns.
    Util::AdvertisingId::RequestAdvertisingId(
        Always([&](const std::string& id, bool trackingEnabled, const std::string& error) {
            if (!error.empty()) Util::Log::Error(error);
            // The flag is turned round: the system's answer says that tracking is enabled, while
            // AdIdCallback hears that it is limited.
            callback(id, !trackingEnabled);
        }));
}

}  // namespace

AndroidAdvertisementIdentifier::AndroidAdvertisementIdentifier()
    : pluginInstance(Service<AppLayer>().Call("com.halvex.plugin.AdvertisingIdentifier", "Instance")) {}

void AndroidAdvertisementIdentifier::GetAdId(AdIdCallback callback) {
    // The proxy's handler keeps its own copy of the callback, so the answer may come after GetAdId
    // has returned.
    const auto onAnswer = [callback](std::string_view method, const Json& arguments) {
        if (method == "OnSuccess") {
            callback(arguments.At(0).AsString(), arguments.At(1).AsBool());
        } else if (method == "OnError") {
            Util::Log::Error(arguments.At(0).AsString());
            AskTheSystem(callback);
        }
    };
    auto& layer = Service<AppLayer>();
    layer.Call(pluginInstance, "GetAdvertisingIdentifier",
               {layer.MakeProxy("com.halvex.plugin.IAdvertisingIdentifierCallback", onAnswer)});
}

void DefaultAdvertisementIdentifier::GetAdId(AdIdCallback callback) {
    callback(DefineValues::DeviceUniqueID(), true);
}

void AdId::GetAdId(AdIdCallback callback) {
    if (Service<AppLayer>().IsAndroid())
        return RunState<AndroidAdvertisementIdentifier>().GetAdId(std::move(callback));
    DefaultAdvertisementIdentifier().GetAdId(std::move(callback));
}

void Util::AdvertisingId::RequestAndroidAdvertiserId(const Callback& callback) {
    std::string id;
    std::string error;
    // Stays false when a call below throws, so a failed lookup counts as limited tracking.
    bool trackingEnabled = false;
    try {
        auto& layer = Service<AppLayer>();
        const Json info = layer.Call("com.google.android.gms.ads.identifier.AdvertisingIdClient",
                                     "getAdvertisingIdInfo", {layer.CurrentActivity()});
        id = layer.Call(info, "getId").AsString();
        trackingEnabled = !layer.Call(info, "isLimitAdTrackingEnabled").AsBool();
    } catch (const std::exception& exception) {
        Log::Error(exception);
        error = exception.what();
    }
    // Stands outside the try, so success and failure both answer here, once, and an exception from
    // the callback is not taken for a failed lookup.
    callback(id, trackingEnabled, error);
}

}  // namespace solvanta::Halvex
