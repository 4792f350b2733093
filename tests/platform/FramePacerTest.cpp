#include "platform/FramePacer.h"

#include <gtest/gtest.h>

namespace solvanta::platform {
namespace {

using namespace std::chrono_literals;
using PacerClock = FramePacer::Clock;

constexpr PacerClock::duration PeriodAt(int rate) {
    return std::chrono::nanoseconds(1s) / rate;
}

// Presents frames that each take `work` to make, sleeping as the pacer says; gives the time of the last.
PacerClock::time_point Play(FramePacer& pacer, int frames, PacerClock::duration work, int refreshRate = 60) {
    PacerClock::time_point now{};
    for (int frame = 0; frame < frames; ++frame) now = pacer.Presented(now + work, refreshRate);
    return now;
}

TEST(FramePacer, FastFramesAreSpacedAtTheRefreshRate) {
    const std::pair<int, PacerClock::duration> cases[] = {
        {60, PeriodAt(60)}, {144, PeriodAt(144)}, {0, PeriodAt(60)}};
    for (const auto& [rate, period] : cases) {
        FramePacer pacer(false);
        const PacerClock::time_point first = Play(pacer, 1, 1ms, rate);
        EXPECT_NEAR((Play(pacer, 100, 1ms, rate) - first) / 1.0ns, (period * 100) / 1.0ns, 1e6) << rate;
    }
}

TEST(FramePacer, ALateFrameIsNotMadeUpWithABurst) {
    FramePacer pacer(false);
    const PacerClock::time_point late = pacer.Presented(PacerClock::time_point{} + 1s, 60);
    EXPECT_EQ(pacer.Presented(late + 1ms, 60) - late, PeriodAt(60));
}

TEST(FramePacer, ADisplayThatClaimsToWaitIsPacedOnlyOnceItIsSeenNotWaiting) {
    const std::pair<PacerClock::duration, bool> cases[] = {
        {PeriodAt(60), false},  // Presenting waits for the display.
        {1500ms, false},        // Drawn seldom, as without the focus.
        {2ms, true},            // The claim is wrong.
    };
    for (const auto& [interval, paced] : cases) {
        FramePacer pacer(true);
        const PacerClock::time_point last = Play(pacer, 100, interval);
        EXPECT_EQ(pacer.IsPacing(), paced) << interval / 1ms;
        EXPECT_EQ(pacer.Presented(last + interval, 60) > last + interval, paced);
    }
}

}  // namespace
}  // namespace solvanta::platform
