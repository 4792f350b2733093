/*
 * Sets a start one and a half screen heights up, then tweens to the origin; the colliders come on
 * only at landing.
 */
#include "lobby/alerts/LobbyAlert.h"

namespace solvanta {

void LobbyAlert::OnCreate() {
    DefaultPopup::OnCreate();
    startPos = {0, 1.5f * ScreenExtent.y};
}

void LobbyAlert::PlayPopupInAnimation() {
    constexpr float DropSeconds = 0.5f;
    inAnimation = tween::Move(Self(), {}, DropSeconds)
                      .SetEase(Ease::OutExpo)
                      .OnComplete({this, &LobbyAlert::EnableColliders});
}

}  // namespace solvanta
