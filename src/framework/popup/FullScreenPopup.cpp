/*
 * Switches the colliders at once instead of sliding; the empty sequence still gives the manager a
 * tween whose completion resets the position.
 */
#include "framework/popup/FullScreenPopup.h"

#include "engine/assets/Binder.h"

namespace solvanta::TWGFramework::Popup {

void FullScreenPopup::PlayPopupInAnimation() {
    EnableColliders();
    PlayedIn();
}

Tween FullScreenPopup::PlayPopupOutAnimation() {
    DisableColliders();
    return tween::Sequence(Self()).OnComplete({this, &FullScreenPopup::ReturnToStartPosition});
}

SOLVANTA_COMPONENT(FullScreenPopup);

}  // namespace solvanta::TWGFramework::Popup
