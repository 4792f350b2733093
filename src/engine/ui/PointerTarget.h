// A component that hears the finger: on its own rectangle, and on descendants that block taps.
#pragma once

#include "engine/render/Graphic.h"

namespace solvanta {

struct Pointer {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  // Since the previous frame.
};

class PointerTarget : public Graphic {
public:
    PointerTarget() { blocksTaps = true; }

    // A press goes to the nearest target that wants taps, and a drag to the nearest that wants drags. When
    // those differ, as for a button in a list, the drag cancels the tap.
    virtual bool WantsTaps() const { return true; }
    virtual bool WantsDrags() const { return false; }

    // False while the target swallows taps without acting on them.
    virtual bool IsResponsive() const { return true; }

    virtual void OnPress(const Pointer&) {}
    virtual void OnRelease(const Pointer&) {}
    virtual void OnTap(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    virtual void OnScroll(Vec2 /*turns*/) {}
};

}  // namespace solvanta
