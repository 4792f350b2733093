// Spaces frames at the display's refresh rate where presenting a frame does not wait for the display,
// as with software drawing, in virtual machines and with some drivers. Otherwise the game would draw as
// fast as it could, and use up the processor for frames that nobody sees.
#pragma once

#include <chrono>

namespace solvanta::platform {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // A display that claims to wait is watched all the same, and paced once it is found drawing too fast.
    explicit FramePacer(bool presentWaits) : pacing(!presentWaits) {}

    // Told just after each present, with the display's refresh rate (0 when unknown). Gives the moment to
    // sleep until before the next frame begins.
    Clock::time_point Presented(Clock::time_point now, int refreshRate);

    bool IsPacing() const { return pacing; }

private:
    void Watch(Clock::time_point now, Clock::duration period);

    bool pacing;
    Clock::time_point wake{};
    Clock::time_point watchStart{};
    int watchedFrames = 0;
};

}  // namespace solvanta::platform
