/*
 * Keeps countdowns in one run-wide map and formats seconds as text. Add creates an entry or
 * refreshes it, and the other calls by key go through getTimeCounter and skip a null result. A
 * countdown that ends by itself stays in the map, at 0, until Remove erases it.
 */
#include "data/time/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "data/time/TimeCounter.h"
#include "engine/core/RunState.h"

namespace solvanta {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

// Map nodes do not move, which matters because a counter's timer holds its address. std::less<>
// lets find take a string_view without building a string.
auto& Timers() {
    return RunState<std::map<std::string, TimeCounter, std::less<>>>();
}

}  // namespace

TimeCounter* TimeManager::getTimeCounter(std::string_view key) {
    const auto found = Timers().find(key);
    return found == Timers().end() ? nullptr : &found->second;
}

void TimeManager::Add(std::string_view key, float time, float interval) {
    // Builds the counter in place, as it cannot be copied, and builds none when the key exists.
    const auto [entry, isNew] = Timers().try_emplace(std::string(key), time, interval);
    if (!isNew) entry->second.RefreshTime(time);
}

void TimeManager::RefreshTime(std::string_view key, float time) {
    if (TimeCounter* counter = getTimeCounter(key)) counter->RefreshTime(time);
}

void TimeManager::Remove(std::string_view key) {
    // Kills the timer that calls into the counter before erase destroys it.
    if (TimeCounter* counter = getTimeCounter(key)) counter->Dispose();
    Timers().erase(std::string(key));
}

float TimeManager::getRemainTime(std::string_view key) {
    const TimeCounter* counter = getTimeCounter(key);
    // Can be below 0 between a countdown's last step and the tick that ends it.
    return counter ? counter->GetRemainTime() : 0;
}

void TimeManager::Start(std::string_view key) {
    if (TimeCounter* counter = getTimeCounter(key)) counter->Start();
}

void TimeManager::Pause(std::string_view key) {
    if (TimeCounter* counter = getTimeCounter(key)) counter->Pause();
}

void TimeManager::AddTickListener(std::string_view key, Action<float> listener) {
    if (TimeCounter* counter = getTimeCounter(key)) counter->AddIntervalListener(std::move(listener));
}

void TimeManager::RemoveTickListener(std::string_view key, const Action<float>& listener) {
    if (TimeCounter* counter = getTimeCounter(key)) counter->RemoveIntervalListener(listener);
}

std::string TimeManager::MakeTwoDigit(int n) {
    return fmt::format("{:02}", std::max(n, 0));
}

std::string TimeManager::parseMinSec(int sec) {
    // The remainder keeps its sign in C++, so -5 gives 0 and -5, and shows as "00:00".
    return MakeTwoDigit(sec / Minute) + ":" + MakeTwoDigit(sec % Minute);
}

std::string TimeManager::parseHourMinSec(int sec) {
    return MakeTwoDigit(sec / Hour) + ":" + parseMinSec(sec % Hour);
}

std::string TimeManager::parseDayHourMinSec(int sec, bool onlyDay) {
    // Exactly one day still shows as "24:00:00", even with onlyDay; 86401 gives "1D00:00:01".
    if (sec <= Day) return parseHourMinSec(sec);
    const int days = sec / Day;
    // Drops the rest of the day: 172799 seconds are "1Day".
    if (onlyDay) return fmt::format("{}{}", days, days == 1 ? "Day" : "Days");
    return fmt::format("{}D{}", days, parseHourMinSec(sec % Day));
}

}  // namespace solvanta
