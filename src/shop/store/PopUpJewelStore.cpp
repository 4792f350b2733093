/*
 * Builds the jewel cards and brings both ways of buying, a card and a button with a fixed size,
 * together in OnPurchase, which starts the sale.
 */
#include "shop/store/PopUpJewelStore.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "shop/purchase/ProductLists.h"
#include "shop/store/JewelItem.h"

namespace solvanta {

void PopUpJewelStore::Bind(Binder& bind) {
    StorePopup::Bind(bind);
    bind.Field("prefJewelItem", prefJewelItem);
    bind.Field("productsGroup", productsGroup);
    bind.Handler("OnPurchase", &PopUpJewelStore::OnPurchaseType);
}

void PopUpJewelStore::OnCreate() {
    StorePopup::OnCreate();
    // A product that is not on sale still gets its card, which then hides itself.
    for (int i = 0; i < JewelItem::ProductCount; ++i) {
        prefJewelItem.Instantiate<JewelItem>(productsGroup)
            ->SetJewelItem(JewelItem::FirstCid + i, {this, &PopUpJewelStore::OnPurchase});
    }
}

void PopUpJewelStore::OnPurchase(const std::string& productID, int jewelCount) {
    // The goods are empty because jewels are all that is sold here.
    Sell(productID, Enum_PurchaseType::cash, jewelCount, {});
}

void PopUpJewelStore::OnPurchaseType(int jewelType) {
    // Size 1 gives cid 7 and size 6 gives 12. Size 0 gives 6, which the check below turns away
    // before the row is read.
    const int cid = JewelItem::FirstCid + jewelType - 1;
    if (!JewelItem::IsOnSale(cid)) return;
    OnPurchase(ProductId(static_cast<EnumProductList>(cid)),
               DataManager::GameInfo().shopInfo.GetCashShopInfo(cid)->cash);
}

SOLVANTA_COMPONENT(PopUpJewelStore);

}  // namespace solvanta
