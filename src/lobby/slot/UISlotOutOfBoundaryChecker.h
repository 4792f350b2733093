// Keeps the slots' icons inside the part of the screen that the HUD leaves free.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UISlotOutOfBoundaryChecker : public Component {
public:
    static Ref<UISlotOutOfBoundaryChecker> instance();

    void Bind(Binder& bind) override;

    // The target's place on the screen, moved onto each edge that its bottom-left corner is beyond.
    Vec2 CheckOutOfBoundary(const Object& target) const;

protected:
    void OnCreate() override;

private:
    Ref<Object> boundaryTransform;
};

}  // namespace solvanta
