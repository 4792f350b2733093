// One run of the game: owns the platform's services and all run-wide state, and steps the frame.
#pragma once

#include <cstdint>

#include "engine/core/RunState.h"
#include "platform/Service.h"

namespace solvanta {

// Needs the services Files, Clock, Display, Images, Fonts and Audio. One engine exists at a time.
class Engine {
public:
    static constexpr const char* Name = "Solvanta Engine";
    static constexpr const char* Version = "1.0";

    Engine(platform::Services services, uint64_t seed);

    // Destroys every object. Without an earlier Quit, nothing gets to save: this is what a crash leaves.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    platform::Services& Services() { return services; }

    // Input, completions, starts, physics steps, frame hooks, routines, tweens and timers, animators, late
    // hooks, drawing, end-of-frame waits, destruction.
    void Frame(double seconds);

    // Runs frames in real time until the player or the game asks to quit, then quits.
    void Run();

    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    // Runs the quit hook of every component, once.
    void Quit();

    bool HasFocus() const { return focused; }

private:
    void ReadInput();
    void SetFocus(bool focus);
    void PollServices();
    void StepPhysics(double seconds);
    void Draw();

    platform::Services services;
    double physicsBacklog = 0;
    double drawnAt = 0;
    bool focused = true;
    bool quitRequested = false;
    bool hasQuit = false;
};

template <class Interface>
Interface& Service() {
    return Engine::Current().Services().Get<Interface>();
}

}  // namespace solvanta
