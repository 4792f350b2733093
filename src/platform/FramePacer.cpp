#include "platform/FramePacer.h"

#include <algorithm>

namespace solvanta::platform {
namespace {

constexpr int UnknownRefreshRate = 60;

// A display that waits shows this many frames in no less than this share of their time.
constexpr int WatchedFrames = 60;
constexpr double WaitingShare = 0.75;

}  // namespace

FramePacer::Clock::time_point FramePacer::Presented(Clock::time_point now, int refreshRate) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : UnknownRefreshRate)));
    if (!pacing) {
        Watch(now, period);
        return now;
    }

    // A late frame starts the spacing afresh: frames that were missed are not made up in a burst.
    wake = std::max(wake + period, now);
    return wake;
}

void FramePacer::Watch(Clock::time_point now, Clock::duration period) {
    if (watchedFrames == 0) watchStart = now;
    if (++watchedFrames <= WatchedFrames) return;
    const auto shortest = std::chrono::duration_cast<Clock::duration>(period * WatchedFrames * WaitingShare);
    pacing = now - watchStart < shortest;
    watchedFrames = 0;
}

}  // namespace solvanta::platform
