/*
 * Places a drag handle beside its drop area and moves it with the touch. SetPosition must run
 * before any drag, because it records the resting place that dragging starts from and returns to.
 * The drop area is asked on each move and again on release; a release near enough fires
 * onDropSuccess.
 */
#include "lobby/slot/UIDragDrop.h"

#include "engine/assets/Binder.h"
#include "engine/input/Input.h"
#include "framework/util/ScreenSize.h"
#include "lobby/slot/UIDropArea.h"

namespace solvanta {
namespace {

struct Placement {
    Vec2 shift;
    float angle;
};

// By the spot's quadrant. The template is laid out for the lower right.
constexpr Placement Placements[] = {
    {{UIDragDrop::slotPositionX, -UIDragDrop::slotPositionY}, -135},
    {{0, -UIDragDrop::slotPositionY}, -225},
    {{0, 0}, 45},
    {{UIDragDrop::slotPositionX, 0}, -45},
};

}  // namespace

void UIDragDrop::Bind(Binder& bind) {
    bind.Field("targetDropArea", targetDropArea);
    bind.Field("drapAreaPointer", drapAreaPointer);
    bind.Field("iconImage", iconImage);
    bind.Field("infoObject", infoObject);
    bind.Handler("OnDragBegin", &UIDragDrop::OnDragBegin);
    bind.Handler("OnDrag", &UIDragDrop::OnDrag);
    bind.Handler("OnDragEnd", &UIDragDrop::OnDragEnd);
}

float UIDragDrop::SetPosition() {
    const Vec2 spot = ScreenSize::ToScreenPoint(targetDropArea->Self().WorldPosition());
    // The quadrant number is the index into the table: 2 means no shift and 45 degrees, and the
    // icon then gets -45.
    const auto [shift, angle] = Placements[ScreenSize::GetWhereAmIOnScreen(spot)];
    // The shift is added to the current position, so a second call would move the handle again.
    Self().position += shift;
    Self().rotation = angle;
    infoObject->position += shift;
    iconImage->rotation = -angle;
    dragBeginPosition = Self().position;
    return angle;
}

void UIDragDrop::SetEffect(Ref<Object> effect, Ref<Object> effectFinger) {
    goDragSlotEffect = effect;
    goDragFingerEffect = effectFinger;
    SetEffects(true);
}

void UIDragDrop::SetEffects(bool on) {
    for (const Ref<Object>& hint : {drapAreaPointer, infoObject, goDragSlotEffect, goDragFingerEffect}) {
        // A missing hint is skipped, and an inactive handle keeps its hints hidden even when they
        // are asked for.
        if (hint) hint->SetActive(on && Self().IsActiveSelf());
    }
}

void UIDragDrop::OnDragBegin() {
    dragDeltaBeginPosition = Input::Touch().pressPosition;
    SetEffects(false);
}

void UIDragDrop::OnDrag() {
    // The handle moves by the finger's whole way since the press: from (100, 100) to (130, 90) is
    // (30, -10) from rest.
    Self().position = dragBeginPosition + Input::Touch().position - dragDeltaBeginPosition;
    // The answer is not needed here; the call switches the area's effect on or off.
    targetDropArea->AmIInDropArea(Self().position);
}

void UIDragDrop::OnDragEnd() {
    // The hints come back before the callback, so whatever onDropSuccess does to them stands.
    SetEffects(true);
    if (targetDropArea->AmIInDropArea(Self().position)) {
        onDropSuccess();
        targetDropArea->DropSuccess();
    }
    Self().position = dragBeginPosition;
}

// The back key can end a placement in the middle of a drag.
void UIDragDrop::OnDisable() {
    Self().position = dragBeginPosition;
    infoObject->SetActive(false);
}

SOLVANTA_COMPONENT(UIDragDrop);

}  // namespace solvanta
