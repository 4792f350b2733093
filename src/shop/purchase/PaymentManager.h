// The gate in front of spending jewels, and the way into the jewel shop.
#pragma once

#include "framework/core/Singleton.h"

namespace solvanta {

class PaymentManager : public Singleton<PaymentManager> {
public:
    // Opens the jewel shop when the player has fewer.
    static bool CheckJewel(int jewel);
    static void PopUpJewelShop();

    // Returns the balance.
    static int SpendJewel(int jewel);
};

}  // namespace solvanta
