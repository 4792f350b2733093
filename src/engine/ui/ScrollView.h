// Lets the player drag, flick or wheel a child that is larger than this object. Add a Mask to hide the rest.
#pragma once

#include "engine/ui/PointerTarget.h"

namespace solvanta {

class ScrollView : public PointerTarget {
public:
    void Bind(Binder& bind) override;

    // 0 shows the content's left or top end, 1 its other end.
    float Progress() const;
    void SetProgress(float progress);

    bool WantsTaps() const override { return false; }
    bool WantsDrags() const override { return true; }
    void OnDragBegin(const Pointer&) override { dragging = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { dragging = false; }
    void OnScroll(Vec2 turns) override;

private:
    struct Ends {
        float first, last;
    };

    void LateUpdate() override;
    int Axis() const { return vertical ? 1 : 0; }
    Ends Travel() const;
    float Clamped(float offset) const;

    Ref<Object> content;
    bool vertical = false;
    bool dragging = false;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace solvanta
