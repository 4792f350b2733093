// Timed routines: coroutines that belong to a component and are started with Component::StartRoutine.
//
// GCC 12 miscompiles richer co_await expressions, so: one co_await a statement and never in a condition,
// parameters by value, no coroutine lambdas, and a sub-routine is named before it is awaited:
//
//     Routine fall = Fall(column);
//     co_await fall;
//     while (IsBusy()) co_await NextFrame();
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace solvanta {

struct Seconds {
    explicit Seconds(double value) : value(value) {}
    double value;
};
struct NextFrame {};
struct EndOfFrame {};
struct PhysicsStep {};

struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    enum class Wait { Time, EndOfFrame, PhysicsStep, SubRoutine };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Seconds time) { return Await(Wait::Time, time.value); }
        std::suspend_always await_transform(NextFrame) { return Await(Wait::Time); }
        std::suspend_always await_transform(EndOfFrame) { return Await(Wait::EndOfFrame); }
        std::suspend_always await_transform(PhysicsStep) { return Await(Wait::PhysicsStep); }
        std::suspend_always await_transform(Routine& named) {
            subRoutine = &named;
            return Await(Wait::SubRoutine);
        }

        std::suspend_always Await(Wait kind, double time = 0) {
            wait = kind;
            seconds = time;
            return {};
        }

        Wait wait = Wait::Time;
        double seconds = 0;
        Routine* subRoutine = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Lets whoever started a routine stop it. An empty or finished handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> routine;
};

}  // namespace solvanta
