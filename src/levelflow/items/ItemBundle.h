// A number of one item or booster, sold for jewels.
#pragma once

#include "engine/core/Action.h"

namespace solvanta {

struct ShopItemInfo;

struct ItemBundle {
    int iid = 0;
    int bundleID = 0;  // From 1 to 3; 0 for a bundle that is not for sale.
    int count = 0;
    int price = 0;

    static ItemBundle Of(const ShopItemInfo& row, int bundleID);

    // Short of jewels, opens the jewel shop instead. The items are given whatever the server answers.
    void Buy(Action<> onBought) const;
};

}  // namespace solvanta
