/*
 * Reads the wall clock and the local time zone from the system.
 */
#include "platform/Clock.h"

#include <ctime>

namespace solvanta::platform {

TimePoint SystemClock::UtcNow() const {
    return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, daylight saving included: 7200 for UTC+2.
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace solvanta::platform
