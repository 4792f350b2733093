// The wall clock. Game code never asks the system for the time, so that a run can be replayed or hurried.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/Service.h"

namespace solvanta::platform {

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

class Clock : public Service {
public:
    virtual TimePoint UtcNow() const = 0;
    virtual std::chrono::seconds UtcOffset() const = 0;

    TimePoint LocalNow() const { return UtcNow() + UtcOffset(); }
    int64_t UnixSeconds() const {
        return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
    }
};

class SystemClock final : public Clock {
public:
    TimePoint UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
};

}  // namespace solvanta::platform
