/*
 * Reacts to the pointer by tweening Self().squash, and on a tap plays the sound and calls Clicked.
 * Press and release share one tween handle, and SquashTo kills the running tween first, so that
 * two never write the scale at once.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Binder.h"
#include "engine/audio/AudioController.h"

namespace solvanta {

constexpr float PressSeconds = 0.07f;
constexpr float ReleaseSeconds = 0.35f;

void Button::Bind(Binder& bind) {
    PointerTarget::Bind(bind);
    bind.Event("onClick", onClick);
    bind.Sound("sound", sound);
    bind.Field("squash", squash);
    bind.Field("interactable", interactable);
    bind.Field("dimmedAlpha", dimmedAlpha);
}

void Button::OnCreate() {
    if (!interactable) Self().alpha = dimmedAlpha;
}

void Button::OnDisable() {
    // Killing leaves the scale wherever it was, so it is reset by hand.
    squashing.Kill();
    Self().squash = 1;
}

void Button::SetInteractable(bool value) {
    // Alpha is touched only on a real change.
    if (std::exchange(interactable, value) != value) Self().alpha = value ? 1 : dimmedAlpha;
}

void Button::OnPress(const Pointer&) {
    if (interactable) SquashTo(squash, PressSeconds, Ease::OutQuad);
}

void Button::OnRelease(const Pointer&) {
    // Not tied to interactable, so a button disabled while held still springs back.
    SquashTo(1, ReleaseSeconds, Ease::OutElastic);
}

void Button::OnTap(const Pointer&) {
    if (!interactable) return;
    AudioController::Play(sound);
    Clicked();
}

void Button::SquashTo(float factor, float seconds, Ease ease) {
    squashing.Kill();
    if (Self().squash == factor) return;
    squashing =
        tween::Value(this, Self().squash, factor, seconds, {this, [this](float now) { Self().squash = now; }})
            .SetEase(ease);
}

SOLVANTA_COMPONENT(Button);

}  // namespace solvanta
