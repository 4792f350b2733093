/*
 * Works out from the enabled flag, the object's activity and the finished flag which hooks a
 * component is due. The flags are set first and Refresh then compares them with what was last
 * reported, so it may be called at any time and repeats no hook.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace solvanta {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (object) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (finished || !object->IsActive()) {
        Log::Warning("A routine cannot start on the inactive object " + object->Path());
        return {};
    }
    return RunState<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Outdates the routines without touching the scheduler's list, which makes it possible even
    // from inside one of them.
    ++routineEpoch;
}

void Component::RemoveComponent() {
    RunState<World>().DestroyLater(*this);
}

void Component::Refresh() {
    // The flag is set before the hook runs, so a refresh from within OnCreate does not create
    // twice. A disabled component is created too.
    if (!finished && object->IsActive() && !std::exchange(created, true)) Guarded([this] { OnCreate(); });

    // Worked out after OnCreate, which may have changed the enabled flag or the object's activity.
    const bool wanted = !finished && enabled && object->IsActive();
    if (std::exchange(awake, wanted) == wanted) return;
    if (wanted && !started) RunState<World>().QueueStart(*this);
    Guarded([&] { wanted ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    StopAllRoutines();
    // With finished set, this can only disable, so OnDisable comes before OnDestroyed.
    Refresh();
    if (created) Guarded([this] { OnDestroyed(); });
}

}  // namespace solvanta
