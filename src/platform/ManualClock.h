// A clock that moves only when told to. The stand-in server's threads may read it too.
#pragma once

#include <atomic>
#include <cmath>

#include "platform/Clock.h"

namespace solvanta::platform {

class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start) : micros(start.time_since_epoch().count()) {}

    TimePoint UtcNow() const override { return TimePoint(TimePoint::duration(micros.load())); }
    std::chrono::seconds UtcOffset() const override { return {}; }

    void Advance(double seconds) { micros += std::llround(seconds * 1e6); }

private:
    std::atomic<int64_t> micros;
};

}  // namespace solvanta::platform
