// The shop that opens when the player taps an item of which none is left.
#pragma once

#include "levelflow/items/SingleBundleShop.h"

namespace solvanta {

class PopUpIngameItemShopTressmoor : public SingleBundleShop {
private:
    Enum_JewelUseType SpendingCategory() const override { return Enum_JewelUseType::Ingame_Item; }
    void OnBought() override;
};

}  // namespace solvanta
