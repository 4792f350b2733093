#include "services/analytics/HalvexAnalyticsLocalBackUp.h"

#include "engine/Engine.h"
#include "platform/Files.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Analytics {

using platform::Files;
using platform::Json;

namespace {

// The whole game played offline leaves 100 KB of events waiting. A longer file is not read, like a damaged
// one.
constexpr uintmax_t MaxRestoreFileBytes = 4 << 20;

platform::Path RestoreFilePath() {
    return Service<Files>().Persistent() / "AppEventRestore.json";
}

}  // namespace

Json HalvexAnalyticsLocalBackUp::LoadRestoreData() {
    const std::optional<std::string> text = Service<Files>().Read(RestoreFilePath(), MaxRestoreFileBytes);
    if (!text && Service<Files>().Exists(RestoreFilePath())) {
        Util::Log::Error("[HalvexAnalyticsLocalBackUp.LoadRestoreData] The file is unreadable or too long");
    }
    if (!text || text->empty()) return {};

    std::string error;
    const std::optional<Json> data = Json::Parse(*text, &error);
    if (!data) Util::Log::Error("[HalvexAnalyticsLocalBackUp.LoadRestoreData] {}", error);
    return data.value_or(Json());
}

// In the background, as every event saves the queue: play must not wait for the disk each time.
void HalvexAnalyticsLocalBackUp::SaveRestoreFile(const Json& target) {
    if (target.IsNull()) return;
    // The events are worth less than the saves, and must never hold one up.
    Service<Files>().WriteSoon(
        RestoreFilePath(), target.Dump(),
        [](const std::string& error) {
            Util::Log::Error("[HalvexAnalyticsLocalBackUp.SaveRestoreFile] The events are not kept: {}",
                             error);
        },
        platform::Keeping::Spare);
}

}  // namespace solvanta::Halvex::Analytics
