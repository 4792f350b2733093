/*
 * Slides a popup between startPos, the centre and outPos, and keeps its buttons off while it
 * moves. PopupCreated parks it, the play-in switches the buttons on as its last step, and both
 * ways out switch them off. The animated exit hands its tween to the caller, while the fast one
 * jumps back to startPos.
 */
#include "framework/popup/SimplePopup.h"

#include "engine/assets/Binder.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"

namespace solvanta::TWGFramework::Popup {

void SimplePopup::Bind(Binder& bind) {
    PopupBase::Bind(bind);
    bind.Optional("buttons", buttons);
    bind.Field("startPos", startPos);
}

void SimplePopup::OnCreate() {
    // typeid of the object gives its actual class, so a derived popup logs under its own name.
    myLog = TLog(TypeName(typeid(*this)), true);
}

void SimplePopup::PopupCreated() {
    PopupBase::PopupCreated();
    FrameCreated = Time::FrameCount();
    // Must come before DisableColliders, which only reaches the buttons in this list.
    if (buttons.empty()) buttons = Self().GetAllInChildren<Button>();
    DisableColliders();
    ReturnToStartPosition();
}

void SimplePopup::PlayPopupInAnimation() {
    if (Self().position == Vec2{}) GrowIn();
    inAnimation = tween::Sequence(Self())
                      .Append(tween::Move(Self(), {}, EffectDuration).SetEase(Ease::OutExpo))
                      .AppendCallback({this, &SimplePopup::EnableColliders});
}

Tween SimplePopup::PlayPopupOutAnimation() {
    // Killed first, or its closing callback could switch the buttons back on during the exit.
    inAnimation.Kill();
    DisableColliders();
    return tween::Sequence(Self()).Append(tween::Move(Self(), outPos, EffectDuration));
}

void SimplePopup::PlayPopupOutFast() {
    inAnimation.Kill();
    DisableColliders();
    ReturnToStartPosition();
}

void SimplePopup::SetButtonsEnabled(bool enable) {
    for (const Ref<Button>& button : buttons) {
        if (button) button->SetEnabled(enable);
    }
}

// A popup that starts in the centre has nowhere to slide from, and would simply be there.
void SimplePopup::GrowIn() {
    constexpr float StartScale = 0.7f;
    constexpr float GrowSeconds = 0.35f;
    Self().scale = Vec2(StartScale);
    tween::Scale(Self(), 1.f, GrowSeconds).SetEase(Ease::OutBack);
}

SOLVANTA_COMPONENT(SimplePopup);

}  // namespace solvanta::TWGFramework::Popup
