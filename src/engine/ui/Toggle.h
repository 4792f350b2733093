// A button that is on or off, and shows one of two objects to say which.
#pragma once

#include "engine/ui/Button.h"

namespace solvanta {

class Toggle : public Button {
public:
    Signal<bool> onChange;

    void Bind(Binder& bind) override;

    bool IsOn() const { return on; }

    // A change is announced whether it comes from a tap or from code.
    void SetOn(bool value);
    void SetOnSilently(bool value);

protected:
    void Clicked() override;
    void OnCreate() override;

private:
    bool on = false;
    Ref<Object> whenOn;
    Ref<Object> whenOff;
};

}  // namespace solvanta
