// A component that draws, or that takes taps, in its object's rectangle.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Painter;

class Graphic : public Component {
public:
    Color color;

    // Whether a tap stops here. It then goes to the nearest PointerTarget on this object or above it.
    bool blocksTaps = false;

    void Bind(Binder& bind) override;

    // In the object's own space.
    virtual void Draw(Painter&) {}
    virtual bool Covers(Vec2 localPoint) const { return Self().LocalRect().Contains(localPoint); }
    virtual bool ClipsChildren() const { return false; }
};

// Shows its object's descendants only inside its own rectangle.
class Mask : public Graphic {
public:
    bool ClipsChildren() const override { return true; }
};

}  // namespace solvanta
