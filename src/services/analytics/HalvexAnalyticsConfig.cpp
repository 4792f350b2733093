/*
 * Reads the options from a JSON resource and then adds the endpoint and key from the settings; if
 * the resource yields no record, the result is empty and the settings are not read.
 */
#include "services/analytics/HalvexAnalyticsConfig.h"

#include "engine/Engine.h"
#include "platform/RecordJson.h"
#include "platform/Settings.h"

namespace solvanta::Halvex::Analytics {

std::optional<HalvexAnalyticsConfig> HalvexAnalyticsConfig::FromResource(const platform::Json& resource) {
    auto config = platform::FromJson<HalvexAnalyticsConfig>(resource);
    if (config) {
        config->URL = Service<platform::Settings>().Get("analytics_url");
        config->APIKey = Service<platform::Settings>().Get("analytics_api_key");
    }
    return config;
}

}  // namespace solvanta::Halvex::Analytics
