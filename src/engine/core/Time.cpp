/*
 * Keeps one clock per run. Advance moves the total, the step and the frame count together, so
 * readers within a frame agree; the total is a double, as small steps would be lost in a large
 * float.
 */
#include "engine/core/Time.h"

#include "engine/core/RunState.h"

namespace solvanta {
namespace {

struct GameTime {
    double now = 0;
    float delta = 0;
    int frame = 0;
};

}  // namespace

double Time::Now() {
    return RunState<GameTime>().now;
}

float Time::Delta() {
    return RunState<GameTime>().delta;
}

int Time::FrameCount() {
    return RunState<GameTime>().frame;
}

void Time::Advance(double seconds) {
    GameTime& time = RunState<GameTime>();
    time.now += seconds;
    time.delta = static_cast<float>(seconds);
    ++time.frame;
}

}  // namespace solvanta
