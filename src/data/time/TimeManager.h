// The run's countdowns by name, and the texts that show them. An unknown key does nothing and reads as 0.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"

namespace solvanta {

class TimeCounter;

class TimeManager {
public:
    // A countdown that exists keeps its interval and listeners, and only takes the new time.
    static void Add(std::string_view key, float time, float interval = 1);
    static void RefreshTime(std::string_view key, float time);
    static void Remove(std::string_view key);

    // True for an ended countdown too.
    static bool HasTimer(std::string_view key) { return getTimeCounter(key) != nullptr; }
    static bool Contain(std::string_view key) { return HasTimer(key); }
    static TimeCounter* getTimeCounter(std::string_view key);
    static float getRemainTime(std::string_view key);

    static void Start(std::string_view key);
    static void Pause(std::string_view key);
    static void AddTickListener(std::string_view key, Action<float> listener);
    static void RemoveTickListener(std::string_view key, const Action<float>& listener);

    // A time below 0 shows as 0.
    static std::string MakeTwoDigit(int n);
    static std::string parseMinSec(int sec);      // "62:05"
    static std::string parseHourMinSec(int sec);  // "25:01:01"

    // Beyond 24 hours: "1D01:01:01", or with onlyDay "1Day", "2Days".
    static std::string parseDayHourMinSec(int sec, bool onlyDay);
};

}  // namespace solvanta
