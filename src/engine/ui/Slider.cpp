/*
 * Keeps a value within its limits and shows it as a share of the track. A press and a drag both
 * turn the pointer's place into a value, and SetValue updates the visuals before it announces a
 * change.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void Slider::Bind(Binder& bind) {
    PointerTarget::Bind(bind);
    bind.Optional("fill", fill);
    bind.Optional("knob", knob);
    bind.Field("value", value);
    bind.Field("minValue", minValue);
    bind.Field("maxValue", maxValue);
    bind.Field("interactable", interactable);
    bind.Event("onChange", onChange);
}

void Slider::SetValue(float newValue) {
    const float previous = std::exchange(value, glm::clamp(newValue, minValue, maxValue));
    Show();
    if (value != previous) onChange(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    const Rect track = Self().WorldRect();
    // A finger left or right of the track gives a value beyond the limits, which SetValue clamps.
    SetValue(Lerp(minValue, maxValue, (pointer.position.x - track.min.x) / track.Size().x));
}

void Slider::Show() {
    // A value of 50 between 0 and 200 gives 0.25. An empty range shows 0 rather than dividing by
    // zero.
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->fill = share;
    if (knob) knob->anchor.x = share;
}

SOLVANTA_COMPONENT(Slider);

}  // namespace solvanta
