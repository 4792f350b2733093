/*
 * Moves the guide popup up by twice the screen extent as soon as it is created.
 */
#include "levelflow/streak/PopUpPartyTimeGuide.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void PopUpPartyTimeGuide::PopupCreated() {
    PopUpForIngame::PopupCreated();
    Self().position = {0, 2 * ScreenExtent.y};
}

SOLVANTA_COMPONENT(PopUpPartyTimeGuide);

}  // namespace solvanta
