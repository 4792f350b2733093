// Passes presses and drags on to listeners, who read the pointer from Input.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerTarget.h"

namespace solvanta {

class DragHandle : public PointerTarget {
public:
    Signal<> onPress, onRelease, onTap, onDragBegin, onDrag, onDragEnd;

    void Bind(Binder& bind) override;

    bool WantsDrags() const override { return true; }
    void OnPress(const Pointer&) override { onPress(); }
    void OnRelease(const Pointer&) override { onRelease(); }
    void OnTap(const Pointer&) override { onTap(); }
    void OnDragBegin(const Pointer&) override { onDragBegin(); }
    void OnDrag(const Pointer&) override { onDrag(); }
    void OnDragEnd(const Pointer&) override { onDragEnd(); }
};

}  // namespace solvanta
