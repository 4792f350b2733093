// Game time, which moves once a frame. For dates, ask platform::Clock.
#pragma once

namespace solvanta {

class Time {
public:
    static constexpr double PhysicsStepSeconds = 0.02;

    // Seconds since the run began, and since the previous frame.
    static double Now();
    static float Delta();
    static int FrameCount();

private:
    friend class Engine;
    static void Advance(double seconds);
};

}  // namespace solvanta
