// Squashes while pressed; clicks and calls its listeners when released on itself.
#pragma once

#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerTarget.h"

namespace solvanta {

// SetEnabled(false) switches a button off without changing its look.
class Button : public PointerTarget {
public:
    Signal<> onClick;
    std::string sound = "kd_sfx_ui_common_click";
    float squash = 0.92f;  // The scale while pressed.

    void Bind(Binder& bind) override;

    // A button that is not interactable is dimmed, and still keeps taps from what lies beneath.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    bool IsResponsive() const override { return interactable && IsActiveAndEnabled(); }
    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnTap(const Pointer&) override;

protected:
    virtual void Clicked() { onClick(); }
    void OnCreate() override;
    void OnDisable() override;

private:
    void SquashTo(float factor, float seconds, Ease ease);

    bool interactable = true;
    float dimmedAlpha = 0.55f;
    Tween squashing;
};

}  // namespace solvanta
