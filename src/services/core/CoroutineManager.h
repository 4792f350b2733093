// Runs routines for classes that are no components, for the rest of the run.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta::Halvex::Util {

Routine RunAfter(double seconds, Action<> action);

class ICoroutineManager {
public:
    static Seconds WaitForOneSecond() { return Seconds(1); }
    static EndOfFrame WaitForEndOfFrame() { return {}; }
    static PhysicsStep WaitForPhysicsStep() { return {}; }

    // The routine outlives its starter unless that stops it.
    virtual RoutineHandle Coroutine(Routine routine) = 0;
    virtual void Stop(RoutineHandle handle) = 0;

protected:
    ~ICoroutineManager() = default;
};

class CoroutineManager : public Component, public ICoroutineManager {
public:
    static Ref<CoroutineManager> Instance();

    RoutineHandle Coroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void Stop(RoutineHandle handle) override { handle.Stop(); }

private:
    void OnCreate() override;
};

}  // namespace solvanta::Halvex::Util
