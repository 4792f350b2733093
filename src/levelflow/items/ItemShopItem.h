// One bundle in the three-bundle item shop.
#pragma once

#include "framework/events/EventDispatcher.h"
#include "levelflow/items/ItemBundle.h"
#include "levelflow/items/ItemIcons.h"

namespace solvanta {

class Text;

class ItemShopItem : public EventDispatcher {
public:
    static constexpr char ITEM_BUY_COMPLETE[] = "item_buy_complete";

    void Bind(Binder& bind) override;

    // The index counts the row's bundles from 0.
    void SetData(const ShopItemInfo& row, int index);
    void Buy();

private:
    void OnEnable() override { ShowOnly(itemIcons, bundle.iid); }

    ItemIcons itemIcons;
    Ref<Text> txtCount;
    Ref<Text> txtPrice;
    ItemBundle bundle;
};

}  // namespace solvanta
