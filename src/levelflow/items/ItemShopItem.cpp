/*
 * Shows one bundle of a shop row and raises an event once it is bought, so the owner can react.
 */
#include "levelflow/items/ItemShopItem.h"

#include "engine/Prelude.h"

namespace solvanta {

void ItemShopItem::Bind(Binder& bind) {
    bind.Field("itemIcons", itemIcons);
    bind.Field("txtCount", txtCount);
    bind.Field("txtPrice", txtPrice);
    bind.Handler("Buy", &ItemShopItem::Buy);
}

void ItemShopItem::SetData(const ShopItemInfo& row, int index) {
    // Index 0 is bundle 1. An index of 3 gives no bundle: the texts stay as they were and Buy does
    // nothing.
    bundle = ItemBundle::Of(row, index + 1);
    ShowOnly(itemIcons, bundle.iid);
    if (bundle.bundleID == 0) return;
    txtCount->SetText("X" + std::to_string(bundle.count));
    txtPrice->SetNumber(bundle.price);
}

void ItemShopItem::Buy() {
    bundle.Buy({this, [this] { DispatchEvent(ITEM_BUY_COMPLETE); }});
}

SOLVANTA_COMPONENT(ItemShopItem);

}  // namespace solvanta
