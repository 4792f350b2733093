// Keeps the running routines and wakes them: by due time, then in the order in which they were started.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvanta {

struct RunningRoutine {
    Routine root;
    Ref<Component> owner;
    unsigned ownerEpoch;

    std::vector<Routine*> calls{};  // The root, and the sub-routines that it is waiting for.
    Routine::Wait wait = Routine::Wait::SubRoutine;
    int64_t dueTick = 0;
    int waitingSinceFrame = 0;
    bool stopped = false;
};

class Scheduler {
public:
    static bool IsRunning(const RunningRoutine& routine);

    RoutineHandle Start(Component& owner, Routine routine);
    void Wake(Routine::Wait wait);

    // Never while a routine runs: one that stopped itself still needs its frame until its next wait.
    void FreeStopped();

private:
    static void Step(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace solvanta
