/*
 * Reads the platform's clock and turns date texts into time points.
 */
#include "data/time/Now.h"

#include <ctime>

#include "engine/Engine.h"
#include "framework/util/GlobalFunctions.h"

namespace solvanta {

int64_t UnixNow() {
    return GlobalFunctions::ToUnixTime(Service<platform::Clock>().UtcNow());
}

platform::TimePoint LocalNow() {
    return Service<platform::Clock>().LocalNow();
}

std::optional<platform::TimePoint> ParseDate(const std::string& text, const char* format) {
    std::tm fields{};
    // strptime returns where it stopped, or null on a mismatch, so trailing text as in
    // "2026-11-27x" fails too.
    if (strptime(text.c_str(), format, &fields) != text.c_str() + text.size()) return std::nullopt;
    // timegm takes the fields as UTC; mktime would apply the local zone.
    return platform::TimePoint(std::chrono::seconds(timegm(&fields)));
}

}  // namespace solvanta
