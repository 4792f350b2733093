/*
 * Moves the content along one axis by changing its position. A drag shifts it directly and the
 * wheel only adds velocity; LateUpdate measures the velocity during a drag, and afterwards lets
 * the content glide and spring back to its limits. The limits are worked out afresh from the
 * current sizes at each use, so content may grow or shrink between frames.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace solvanta {
namespace {

// Rates are per second.
constexpr float Friction = 4;
constexpr float SpringBack = 14;
constexpr float ResistanceBeyondEnd = 0.35f;
constexpr float WheelSpeed = 900;

}  // namespace

void ScrollView::Bind(Binder& bind) {
    PointerTarget::Bind(bind);
    bind.Field("content", content);
    bind.Field("vertical", vertical);
}

// The content's positions at which its first and its last end meet the view's. Content that fits is centred.
ScrollView::Ends ScrollView::Travel() const {
    const int axis = Axis();
    const Rect bounds = content->LocalTransform().Bounds(content->LocalRect());
    // Position and bounds move together, so this stays the same wherever the content is scrolled.
    const float centred = content->position[axis] + Self().LocalRect().Centre()[axis] - bounds.Centre()[axis];
    const float slack = std::max(bounds.Size()[axis] - Self().Size()[axis], 0.f) / 2;
    // A view of 400 with content of 1000 has a slack of 300. Showing the top means the content
    // sits 300 lower, but showing the left end means it sits 300 further right, so the signs
    // differ.
    return vertical ? Ends{centred - slack, centred + slack} : Ends{centred + slack, centred - slack};
}

float ScrollView::Clamped(float offset) const {
    const auto [first, last] = Travel();
    return std::clamp(offset, std::min(first, last), std::max(first, last));
}

float ScrollView::Progress() const {
    const auto [first, last] = Travel();
    return first == last ? 0 : (content->position[Axis()] - first) / (last - first);
}

void ScrollView::SetProgress(float progress) {
    const auto [first, last] = Travel();
    content->position[Axis()] = Lerp(first, last, progress);
    // Otherwise an earlier flick would carry the content on from the new place.
    velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    float& offset = content->position[Axis()];
    const float step = Self().WorldTransform().Inverse().ApplyToVector(pointer.delta)[Axis()];
    // A step that ends beyond a limit is shortened: 20 units move the content by 7.
    offset += Clamped(offset + step) == offset + step ? step : step * ResistanceBeyondEnd;
}

void ScrollView::OnScroll(Vec2 turns) {
    // Friction of 4 per second turns one step of 900 into a glide of about 225 units.
    velocity += (vertical ? -turns.y : turns.y - turns.x) * WheelSpeed;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    float& offset = content->position[Axis()];
    if (dragging && Input::IsDown()) {
        // Averaging with the previous velocity evens out jerky frames. A frame without time is
        // skipped, as it would divide by zero.
        if (seconds > 0) velocity = Lerp(velocity, (offset - lastOffset) / seconds, 0.5f);
    } else {
        dragging = false;
        offset += velocity * seconds;
        const float inside = Clamped(offset);
        // Beyond a limit the velocity dies at 28 per second instead of 4, so that the spring soon
        // wins. The exponentials keep the decay much the same at different frame rates.
        velocity *= std::exp(-seconds * (inside == offset ? Friction : 2 * SpringBack));
        offset = Lerp(inside, offset, std::exp(-seconds * SpringBack));
    }
    lastOffset = offset;
}

SOLVANTA_COMPONENT(ScrollView);

}  // namespace solvanta
