// A value between two limits, shown by a filled bar and a knob. Not interactable, it is a progress bar.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTarget.h"

namespace solvanta {

class Slider : public PointerTarget {
public:
    Signal<float> onChange;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;

    void Bind(Binder& bind) override;

    float Value() const { return value; }
    void SetValue(float newValue);  // Clamped.

    bool WantsTaps() const override { return interactable; }
    bool WantsDrags() const override { return interactable; }
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

protected:
    void OnCreate() override { Show(); }

private:
    void Show();

    float value = 0;
    Ref<Image> fill;
    Ref<Object> knob;
};

}  // namespace solvanta
