/*
 * Runs each routine from one wait to the next. Start takes a routine to its first wait, Wake
 * resumes those whose wait has come, and Step does the running for both. Stopping only marks a
 * routine or outdates its epoch; its frame stays in the list until FreeStopped.
 */
#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace solvanta {
namespace {

// Due times are whole ticks, so that waits which are equal on paper tie whatever arithmetic made them.
constexpr double TicksPerSecond = 100'000;
// Rounding the start and the wait apart can put a due tick one too late: 0.6 + 0.6 ticks is stored
// as 1 + 1 = 2, but the time 1.2 rounds to 1. This slack lets such a wait end on time.
constexpr int64_t RoundingTicks = 2;

int64_t Ticks(double seconds) {
    return std::llround(seconds * TicksPerSecond);
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && Scheduler::IsRunning(*running);
}

void RoutineHandle::Stop() {
    if (const auto running = routine.lock()) running->stopped = true;
}

bool Scheduler::IsRunning(const RunningRoutine& routine) {
    // The epoch is the owner's count at the start. Once the owner raises it, the routines started
    // before are over, while new ones carry the new number.
    return !routine.stopped && routine.owner && routine.owner->routineEpoch == routine.ownerEpoch;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto running =
        std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner, owner.routineEpoch});
    running->calls.push_back(&running->root);
    // Listed before its first step, so that it stays ahead of any routine that its own body
    // starts.
    routines.push_back(running);
    Step(*running);
    return RoutineHandle(running);
}

void Scheduler::Wake(Routine::Wait wait) {
    const bool timed = wait == Routine::Wait::Time;
    const int64_t now = Ticks(Time::Now()) + RoundingTicks;
    const int frame = Time::FrameCount();

    // Gathered first, because a step may start routines and so grow the list. The plain pointers
    // hold, since only FreeStopped takes entries out.
    std::vector<RunningRoutine*> due;
    for (const auto& routine : routines) {
        if (routine->wait != wait) continue;
        // A wait begun in this frame never ends in it, so even one of zero seconds lasts until the
        // next frame.
        if (!timed || (routine->dueTick <= now && routine->waitingSinceFrame < frame))
            due.push_back(routine.get());
    }
    if (timed && due.size() > 1) std::ranges::stable_sort(due, {}, &RunningRoutine::dueTick);
    for (RunningRoutine* routine : due) {
        // Asked again here, since a routine stepped earlier in this loop may have stopped this
        // one.
        if (IsRunning(*routine)) Step(*routine);
    }
}

void Scheduler::FreeStopped() {
    // A routine's locals may start or stop others as they die, so they die after the list is in order again.
    std::vector<std::shared_ptr<RunningRoutine>> stopped;
    for (auto& routine : routines) {
        if (!IsRunning(*routine)) stopped.push_back(std::move(routine));
    }
    if (!stopped.empty()) std::erase(routines, nullptr);
}

void Scheduler::Step(RunningRoutine& routine) {
    // The last call is the innermost. When a sub-routine ends, it is popped and its caller resumes
    // in the same step, without losing a frame.
    while (!routine.calls.empty()) {
        const Routine::Frame frame = routine.calls.back()->frame;
        // A sub-routine that had already finished when it was awaited is not resumed, only popped
        // below.
        if (!frame.done()) frame.resume();

        Routine::promise_type& promise = frame.promise();
        // A failure at any depth ends the whole routine, and the callers are not resumed.
        if (promise.failure) {
            Guarded([&] { std::rethrow_exception(promise.failure); });
            break;
        }
        if (frame.done()) {
            routine.calls.pop_back();
        } else if (promise.wait == Routine::Wait::SubRoutine) {
            routine.calls.push_back(promise.subRoutine);
        } else {
            routine.wait = promise.wait;
            routine.dueTick = Ticks(Time::Now()) + Ticks(std::max(promise.seconds, 0.0));
            routine.waitingSinceFrame = Time::FrameCount();
            return;
        }
    }
    routine.stopped = true;
}

}  // namespace solvanta
