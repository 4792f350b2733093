/*
 * Places the shop one and a half screen extents above the origin when it is created.
 */
#include "levelflow/boosters/PopUpBoosterShop.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void PopUpBoosterShop::PopupCreated() {
    SingleBundleShop::PopupCreated();
    Self().position = {0, 1.5f * ScreenExtent.y};
}

SOLVANTA_COMPONENT(PopUpBoosterShop);

}  // namespace solvanta
