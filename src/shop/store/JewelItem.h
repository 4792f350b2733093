// The card of a jewel product, in either store.
#pragma once

#include "shop/store/StoreCard.h"

namespace solvanta {

class JewelItem : public StoreCard {
public:
    static constexpr int FirstCid = 7;
    static constexpr int ProductCount = 6;

    // Hears the product's id and its jewels.
    using PurchaseHandler = Action<const std::string&, int>;

    // Whether the cid names a product that has a row in the catalogue.
    static bool IsOnSale(int cid);

    void Bind(Binder& bind) override;

    // The card hides when the product is not on sale.
    void SetJewelItem(int cid, PurchaseHandler onClickPurchase, Enum_ItemTag tagType = Enum_ItemTag::None);

private:
    Ref<Text> itemCount;
};

}  // namespace solvanta
