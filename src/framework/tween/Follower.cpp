/*
 * Places its object between two others each frame, reading both positions afresh, and calls
 * OnArrive once progress reaches 1.
 */
#include "framework/tween/Follower.h"

#include "engine/assets/Binder.h"
#include "engine/core/Time.h"

namespace solvanta {

void Follower::SetTarget(Ref<Object> start, Ref<Object> target, float seconds, Action<> onArrive) {
    startTarget = start;
    followTarget = target;
    duration = seconds;
    OnArrive = std::move(onArrive);
}

void Follower::OnDisable() {
    // Without a target, Update does nothing until SetTarget or ChangeTarget gives one.
    followTarget = {};
    progress = 0;
}

void Follower::Update() {
    if (!followTarget || !startTarget) return;
    Self().SetWorldPosition(Lerp(startTarget->WorldPosition(), followTarget->WorldPosition(), progress));
    // The position is set before this test, so the object is at the target when the action runs.
    // The action is taken out first, so it runs once and may itself call SetTarget.
    if (progress >= 1) return std::exchange(OnArrive, {})();
    progress = duration > 0 ? std::min(progress + Time::Delta() / duration, 1.f) : 1;
}

SOLVANTA_COMPONENT(Follower);

}  // namespace solvanta
