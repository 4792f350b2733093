// An item shop with three bundles. A player who leaves it empty-handed may be offered the item for an ad.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class ItemShopItem;
class Text;

class PopUpIngameItemShop : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void SetData(int iid);
    void Close() override;
    void AfterBuyClose() { PopUpForIngame::Close(); }

private:
    void OnBuyComplete(const std::string& event);

    std::vector<Ref<ItemShopItem>> items;
    Ref<Text> txtTitle;
    Ref<Text> txtDesc;
    Ref<Text> txtJewel;
    int itemID = 0;
};

}  // namespace solvanta
