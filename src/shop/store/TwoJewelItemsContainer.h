// Two jewel cards that take the room of one package card, and the way on to the whole store.
#pragma once

#include "engine/scene/Object.h"
#include "shop/store/JewelItem.h"

namespace solvanta {

class TwoJewelItemsContainer : public Component {
public:
    void Bind(Binder& bind) override;

    void SetJewelItem(int idx, int cid, JewelItem::PurchaseHandler onClickPurchase);
    void SetMoreButton(Action<> onClickMore);
    void HideSecondItem() { jewelItems.back()->Self().SetActive(false); }

private:
    std::vector<Ref<JewelItem>> jewelItems;
    Ref<Object> objMoreBt;
    Ref<Button> buttonMore;
};

}  // namespace solvanta
