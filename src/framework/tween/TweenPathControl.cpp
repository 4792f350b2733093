/*
 * Moves an object along the listed waypoints after a delay, and can report when it reaches one of
 * them. UpdateWayPoint and SetDestinationObject change the points of that list.
 */
#include "framework/tween/TweenPathControl.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

void TweenPathControl::Bind(Binder& bind) {
    bind.Field("wayPoints", wayPoints);
    bind.Field("duration", duration);
    bind.Field("delay", delay);
    bind.Choice("pathType", pathType, {"Linear", "CatmullRom"});
}

void TweenPathControl::Do(Action<> onComplete) {
    Do(0, {}, std::move(onComplete));
}

void TweenPathControl::Do(int wayPointIndex, Action<> OnWayPointChange, Action<> onComplete) {
    // Captured by value, since the tween runs on after Do has returned.
    const auto onWaypoint = [wayPointIndex, OnWayPointChange](int index) {
        if (index == wayPointIndex) OnWayPointChange();
    };
    tween::Path(Self(), wayPoints, duration, pathType, tween::Space::World, {this, onWaypoint})
        .SetDelay(delay)
        .OnComplete(std::move(onComplete));
}

// The index counts from 0 within wayPoints, so wayPoints[0] here is waypoint 1 for Do.
void TweenPathControl::UpdateWayPoint(int index, Vec2 pos) {
    if (index < 0 || index >= std::ssize(wayPoints)) return Log::Error("Index is wrong");
    wayPoints[index] = pos;
}

void TweenPathControl::SetDestinationObject(Ref<Object> destination) {
    // The position is taken once, and the path does not follow the object later. An empty list
    // gives index -1, which is logged and refused.
    UpdateWayPoint(static_cast<int>(wayPoints.size()) - 1, destination->WorldPosition());
}

SOLVANTA_COMPONENT(TweenPathControl);

}  // namespace solvanta
