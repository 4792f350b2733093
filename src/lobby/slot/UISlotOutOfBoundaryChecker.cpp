/*
 * Works out a position that brings an object back to a boundary rectangle. OnCreate publishes the
 * component for instance(), so it must exist before a slot asks.
 */
#include "lobby/slot/UISlotOutOfBoundaryChecker.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"

namespace solvanta {

Ref<UISlotOutOfBoundaryChecker> UISlotOutOfBoundaryChecker::instance() {
    return RunState<Ref<UISlotOutOfBoundaryChecker>>();
}

void UISlotOutOfBoundaryChecker::Bind(Binder& bind) {
    bind.Field("boundaryTransform", boundaryTransform);
}

void UISlotOutOfBoundaryChecker::OnCreate() {
    RunState<Ref<UISlotOutOfBoundaryChecker>>() = this;
}

Vec2 UISlotOutOfBoundaryChecker::CheckOutOfBoundary(const Object& target) const {
    const Rect boundary = boundaryTransform->WorldRect();
    const Vec2 corner = target.WorldRect().min;
    const Vec2 inside = glm::clamp(corner, boundary.min, boundary.max);
    const Vec2 position = target.WorldPosition();
    // Each axis is judged by the target's min corner. With a left edge at 0, a corner at x = -30
    // gives x = 0, while an axis in range keeps its position.
    return {inside.x == corner.x ? position.x : inside.x, inside.y == corner.y ? position.y : inside.y};
}

SOLVANTA_COMPONENT(UISlotOutOfBoundaryChecker);

}  // namespace solvanta
