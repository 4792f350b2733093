// Countdown texts for time spans. Fractions of a second are dropped.
#pragma once

#include <chrono>
#include <string>

namespace solvanta::KelmUtil::TimeUtil {

// "hh:mm:ss" with the hours within the day; "00:00:00" once the span has run out.
std::string ToTimeString(std::chrono::duration<double> span);

// The same, led by the whole days when there are any: "1D 02:03:04".
std::string To_DayTimeString(std::chrono::duration<double> span);

}  // namespace solvanta::KelmUtil::TimeUtil

namespace solvanta {
namespace TimeUtil = KelmUtil::TimeUtil;
}
