// Delivery, and the state of the run. The events themselves are in AppEventManager.Catalogue.cpp.
#include "services/analytics/AppEventManager.h"

#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "platform/Social.h"

namespace solvanta::AppEventManager {
namespace {

using platform::Json;

constexpr std::string_view FirstOpenKey = "FirstOpen";
constexpr size_t MaxAnalyticsParameters = 25;

struct State {
    bool isFirstPlay = false;
    bool mobileAnalyticsInitialized = false;
    bool soundSettingSent = false;
};

}  // namespace

bool& MobileAnalyticsInitialized() {
    return RunState<State>().mobileAnalyticsInitialized;
}

bool& Already__SOUND_SETTING_SEND_ON_LOBBY() {
    return RunState<State>().soundSettingSent;
}

// The missing key marks a first run. It is written at once, so a second call in the same run no
// longer enters the branch and takes its true from the run state.
bool IsFirstPlay() {
    auto& preferences = Service<platform::Preferences>();
    if (!preferences.HasKey(FirstOpenKey)) {
        preferences.SetInt(FirstOpenKey, 1);
        RunState<State>().isFirstPlay = true;
    }
    return RunState<State>().isFirstPlay;
}

void SendEvent(std::string_view eventName, Json param, std::optional<float> valueToSum) {
    for (const Json::Member& member : param.Members()) {
        // Overwrites the value of a member that exists, so the object gains no keys while the loop
        // runs over it.
        if (member.value.IsNull()) *param.Find(member.key) = "0";
    }
    Service<platform::Social>().LogAppEvent(std::string(eventName), valueToSum, param);
    LogAnalyticsEvent(eventName, param);
}

void LogAnalyticsEvent(std::string_view eventName, const Json& param) {
    // Events that come before mobile analytics is ready are dropped here, not held back; the
    // social network has had them by then.
    if (!MobileAnalyticsInitialized()) return;
    Service<platform::MobileAnalytics>().LogEvent(std::string(eventName), ParseAsAnalyticsParameters(param));
}

platform::MobileAnalytics::Parameters ParseAsAnalyticsParameters(const Json& param) {
    platform::MobileAnalytics::Parameters parameters;
    for (const auto& [key, value] : param.Members()) {
        // Members past the twenty-fifth are left out, in the order the object lists them.
        if (parameters.size() == MaxAnalyticsParameters) break;
        // Dump would put quotes around a string, so strings are taken as they are; a number such
        // as 5 becomes "5".
        parameters.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
    }
    return parameters;
}

}  // namespace solvanta::AppEventManager
