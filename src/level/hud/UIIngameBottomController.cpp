/*
 * Binds the bottom panel's pause button and a list of item buttons that may be absent, and
 * registers the item button types.
 */
#include "level/hud/UIIngameBottomController.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Button.h"

namespace solvanta {

void UIIngameBottomController::Bind(Binder& bind) {
    bind.Optional("uIHardItems", uIHardItems);
    bind.Field("btnPause", btnPause);
}

SOLVANTA_COMPONENT(UIIngameBottomController);
SOLVANTA_COMPONENT(UIHammer);
SOLVANTA_COMPONENT(UIBomb);
SOLVANTA_COMPONENT(UIRowRemover);
SOLVANTA_COMPONENT(UIColRemover);

}  // namespace solvanta
