// Sells a bundle of one start booster for jewels. It drops in from above.
#pragma once

#include "data/player/BOOSTER_IID.h"
#include "levelflow/items/SingleBundleShop.h"

namespace solvanta {

class PopUpBoosterShop : public SingleBundleShop {
public:
    void PopupCreated() override;
    void SetIID(BOOSTER_IID iid) { SetData(static_cast<int>(iid)); }

private:
    Enum_JewelUseType SpendingCategory() const override { return Enum_JewelUseType::Booster; }
};

}  // namespace solvanta
