/*
 * Turns time spans into clock texts, the day form putting a count of whole days before the plain
 * one.
 */
#include "framework/util/TimeUtil.h"

#include <fmt/format.h>

namespace solvanta::KelmUtil::TimeUtil {

using namespace std::chrono;

std::string ToTimeString(duration<double> span) {
    // Negative spans become 0 before the remainder is taken; 93784 seconds leave 7384, which reads
    // "02:03:04".
    const hh_mm_ss time(std::max(floor<seconds>(span), 0s) % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

std::string To_DayTimeString(duration<double> span) {
    if (span < days(1)) return ToTimeString(span);
    return fmt::format("{}D {}", floor<days>(span).count(), ToTimeString(span));
}

}  // namespace solvanta::KelmUtil::TimeUtil
