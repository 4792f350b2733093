/*
 * Adds a remembered on or off state to a button and shows the object that matches it.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Field("on", on);
    bind.Optional("whenOn", whenOn);
    bind.Optional("whenOff", whenOff);
    bind.Event("onChange", onChange);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    // Matches the two objects to the bound state without raising onChange.
    SetOnSilently(on);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    SetOnSilently(value);
    onChange(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Clicked() {
    // The state flips first, so the button's own click handling already runs with the new one.
    SetOn(!on);
    Button::Clicked();
}

SOLVANTA_COMPONENT(Toggle);

}  // namespace solvanta
