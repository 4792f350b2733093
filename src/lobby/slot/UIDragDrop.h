// The handle that the player drags onto a slot's spot. It waits on the side of the spot that faces the
// screen's centre.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class UIDropArea;

class UIDragDrop : public Component {
public:
    static constexpr float slotPositionX = 500;
    static constexpr float slotPositionY = 450;

    Action<> onDropSuccess;

    void Bind(Binder& bind) override;

    // Once, when the slot has its place. Returns the angle, from straight up, at which the handle lies from
    // the spot.
    float SetPosition();

    // The hints, which hide during a drag. Either may be missing.
    void SetEffect(Ref<Object> effect, Ref<Object> effectFinger);

    void OnDragBegin();
    void OnDrag();
    void OnDragEnd();

protected:
    void OnDisable() override;

private:
    void SetEffects(bool on);

    Ref<UIDropArea> targetDropArea;
    Ref<Object> drapAreaPointer;
    Ref<Object> iconImage;
    Ref<Object> infoObject;
    Ref<Object> goDragSlotEffect;
    Ref<Object> goDragFingerEffect;
    Vec2 dragBeginPosition{};
    Vec2 dragDeltaBeginPosition{};
};

}  // namespace solvanta
