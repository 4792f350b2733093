/*
 * Slides the popup from its start position to the origin in half a second, enabling its colliders
 * only on arrival.
 */
#include "framework/popup/DropInPopup.h"

namespace solvanta {

void DropInPopup::PlayPopupInAnimation() {
    constexpr float DropSeconds = 0.5f;
    inAnimation = tween::Move(Self(), {}, DropSeconds)
                      .SetEase(Ease::OutExpo)
                      .OnComplete({this, &SimplePopup::EnableColliders});
}

}  // namespace solvanta
