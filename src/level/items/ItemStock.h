// What the player has of one in-level item, and whether it may be used yet.
#pragma once

#include "level/items/ITEM_TYPE.h"

namespace solvanta {

struct ItemStock {
    static ItemStock Of(ITEM_TYPE item);

    int count = 0;
    int unlockLevel = 0;
    bool isLocked = false;
};

}  // namespace solvanta
