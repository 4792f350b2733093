// The options of the analytics client. The endpoint and its key come from the deployment's settings.
#pragma once

#include <optional>
#include <string>

#include "platform/Json.h"
#include "platform/Record.h"

namespace solvanta::Halvex::Analytics {

// The key of one app, for a configuration that serves several.
struct AppApiKey {
    std::string AppPackageName;
    std::string ApiKey;

    const std::string& GetPlatformApiKey() const { return ApiKey; }
};

struct HalvexAnalyticsConfig {
    bool SendSessionStartEvent = false;
    bool IgnoreUserIdForSessionStartEvent = false;
    bool SendRegisteredEvent = false;
    float RetryDuration = 0;  // The first wait after a failure; each further one adds as much.
    RECORD_FIELDS(SendSessionStartEvent, IgnoreUserIdForSessionStartEvent, SendRegisteredEvent, RetryDuration)

    std::string URL;
    std::string APIKey;

    static std::optional<HalvexAnalyticsConfig> FromResource(const platform::Json& resource);
};

}  // namespace solvanta::Halvex::Analytics
