/*
 * Drives the game: Run measures real time and calls Frame, which passes the step through input,
 * services, physics, hooks and drawing in a fixed order. ReadInput turns window events into a quit
 * request or a focus change. Losing the focus pauses the audio and makes both the loop and the
 * drawing slower. The current engine is reached through one global pointer, which the constructor
 * sets and the destructor clears.
 */
#include "engine/Engine.h"

#include <chrono>
#include <thread>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"
#include "platform/Audio.h"

namespace solvanta {
namespace {

using RealClock = std::chrono::steady_clock;

// After a stall the game slows down rather than jumps.
constexpr double LongestFrame = 0.3;
// Limits the frame rate where the display does not.
constexpr std::chrono::microseconds ShortestFrame{1'000'000 / 150};
// Without the focus the game goes on slowly, and is drawn more seldom still.
constexpr double UnfocusedFrame = 0.25;
constexpr double UnfocusedRedraw = 1.5;
constexpr double RoundingSlack = 1e-9;

Engine* current = nullptr;  // NOLINT(*-non-const-global-variables)

}  // namespace

Engine::Engine(platform::Services platformServices, uint64_t seed) : services(std::move(platformServices)) {
    // Thrown before current changes, so the engine already running stays the current one.
    if (current) throw std::logic_error("Another engine is still running");
    current = this;
    Random::Shared() = Random(seed);
}

Engine::~Engine() {
    // Objects go first, while the run state and Current() are still there for them to use. The
    // services are a member and outlast this whole body.
    RunState<World>().DestroyEverything();
    detail::EndRun();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

// Takes the step as given; only Run caps it.
void Engine::Frame(double seconds) {
    World& world = RunState<World>();
    Scheduler& routines = RunState<Scheduler>();

    Time::Advance(seconds);
    ReadInput();
    PollServices();
    Scenes::ContinueLoading();
    // Starts come first, so that what was made since the last frame takes part in all of its physics steps.
    world.RunStarts();
    StepPhysics(seconds);
    world.RunHook(World::Hook::Update);
    routines.Wake(Routine::Wait::Time);
    RunState<TweenPlayer>().Tick();
    world.RunHook(World::Hook::Animate);
    world.RunHook(World::Hook::LateUpdate);
    Draw();
    routines.Wake(Routine::Wait::EndOfFrame);
    world.FinishFrame();
}

void Engine::Run() {
    auto& display = services.Get<platform::Display>();
    RealClock::time_point previous = RealClock::now();
    while (!quitRequested) {
        const RealClock::time_point now = RealClock::now();
        // A gap of 2 seconds counts as 0.3, and the other 1.7 are not made up later.
        Frame(std::min(std::chrono::duration<double>(now - previous).count(), LongestFrame));
        previous = now;
        const bool watched = focused && display.IsVisible();
        if (!watched && !quitRequested) display.WaitForEvents(UnfocusedFrame);
        // Counted from the frame's start, so its own work is part of the 6666 microseconds. After
        // a longer frame this returns at once.
        std::this_thread::sleep_until(now + ShortestFrame);
    }
    Quit();
}

void Engine::Quit() {
    quitRequested = true;
    // The flag is set before the hooks run, so a Quit called from one of them does not announce
    // again.
    if (!std::exchange(hasQuit, true)) RunState<World>().AnnounceQuit();
}

void Engine::ReadInput() {
    using Kind = platform::InputEvent::Kind;
    for (platform::InputEvent& event : services.Get<platform::Display>().TakeEvents()) {
        Input::Post(std::move(event));
    }
    for (Kind kind : Input::Process()) {
        if (kind == Kind::Quit) {
            RequestQuit();
        } else {
            // Whatever is neither Quit nor FocusGained counts as losing the focus.
            SetFocus(kind == Kind::FocusGained);
        }
    }
}

void Engine::SetFocus(bool focus) {
    if (std::exchange(focused, focus) == focus) return;
    services.Get<platform::Audio>().SetPaused(!focus);
    RunState<World>().AnnounceFocus(focus);
}

void Engine::PollServices() {
    for (size_t index = 0; index < services.Count(); ++index) {
        Guarded([&] { services.At(index).Poll(); });
    }
}

void Engine::Draw() {
    if (!focused && Time::Now() < drawnAt + UnfocusedRedraw) return;
    drawnAt = Time::Now();
    Renderer::Present();
}

void Engine::StepPhysics(double seconds) {
    World& world = RunState<World>();
    physicsBacklog += seconds;
    // The backlog carries what is left to the next frame: if a step were 0.02, a frame of 0.05
    // would run two and keep 0.01. The slack lets a sum that rounding left just short still count
    // as a full step, so the backlog may end a hair below 0.
    while (physicsBacklog + RoundingSlack >= Time::PhysicsStepSeconds) {
        physicsBacklog -= Time::PhysicsStepSeconds;
        world.RunHook(World::Hook::PhysicsUpdate);
        RunState<Scheduler>().Wake(Routine::Wait::PhysicsStep);
        // What a step made takes part in the next one, and in this frame's hooks.
        world.RunStarts();
    }
}

}  // namespace solvanta
