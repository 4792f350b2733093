/*
 * Starts the popup two screen extents below its resting place and tweens it to the origin, calling
 * EnableColliders once the slide is over.
 */
#include "levelflow/PopUpForIngame.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void PopUpForIngame::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Optional("btnClose", btnClose);
}

void PopUpForIngame::OnCreate() {
    DefaultPopup::OnCreate();
    // The button is bound as optional, so a layout without one gets no tap handler.
    if (btnClose) btnClose->onClick.Add({this, &PopUpForIngame::Close});
}

void PopUpForIngame::PopupCreated() {
    DefaultPopup::PopupCreated();
    Self().position = {0, -2 * ScreenExtent.y};
}

void PopUpForIngame::PlayPopupInAnimation() {
    inAnimation = tween::Move(Self(), {}, SlideSeconds)
                      .SetEase(Ease::OutExpo)
                      .OnComplete({this, &PopUpForIngame::EnableColliders});
}

SOLVANTA_COMPONENT(PopUpForIngame);

}  // namespace solvanta
