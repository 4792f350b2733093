#include "services/social/TWAdjust.h"

#include <sstream>

#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "platform/Settings.h"

namespace solvanta {

using platform::Attribution;
using platform::Settings;

std::string TWAdJustDefine::APPToken() {
    return Service<Settings>().Get("attribution_app_token");
}

std::string TWAdJustDefine::RevenueEventToken() {
    return Service<Settings>().Get("attribution_revenue_token");
}

// Five numbers with blanks between them.
std::array<int64_t, 5> TWAdJustDefine::SDKToken() {
    std::array<int64_t, 5> secret{};
    std::istringstream text(Service<Settings>().Get("attribution_secret"));
    for (int64_t& number : secret) text >> number;
    return secret;
}

void TWAdjust::Bind(Binder& bind) {
    bind.Field("logLevel", config.logLevel);
    bind.Field("sendInBackground", config.sendInBackground);
    bind.Field("eventBuffering", config.eventBuffering);
    bind.Field("launchDeferredDeeplink", config.launchDeferredDeeplink);
}

void TWAdjust::OnCreate() {
    Self().KeepAcrossScenes();
    config.appToken = TWAdJustDefine::APPToken();
    config.appSecret = TWAdJustDefine::SDKToken();
    Service<Attribution>().AddSessionParameter("user_id", DefineValues::DeviceUniqueID());
    StartSdk(&config);
}

void TWAdjust::OnAppFocus(bool focused) {
    Service<Attribution>().SetPaused(!focused);
}

void TWAdjust::StartSdk(const Attribution::Config* config) {
    if (!config) return Log::Info("[Adjust]: Missing config to start.");
    Service<Attribution>().Start(*config);
}

void TWAdjust::TrackRevenue(double amount, const std::string& currency, const std::string& receipt) {
    TrackEvent({TWAdJustDefine::RevenueEventToken(), amount, currency, receipt});
}

void TWAdjust::TrackEvent(const Attribution::Event& event) {
    Service<Attribution>().Track(event);
}

platform::Json TWAdjust::Perform(Attribution::Operation operation, const platform::Json& arguments) {
    return Service<Attribution>().Perform(operation, arguments);
}

SOLVANTA_COMPONENT(TWAdjust);

}  // namespace solvanta
