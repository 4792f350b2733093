/*
 * Fills the cards by index and hands each its purchase handler; Bind supplies the cards and the
 * button, so it has to run before the setters.
 */
#include "shop/store/TwoJewelItemsContainer.h"

#include "engine/Prelude.h"

namespace solvanta {

void TwoJewelItemsContainer::Bind(Binder& bind) {
    bind.Field("jewelItems", jewelItems);
    bind.Field("objMoreBt", objMoreBt);
    bind.Field("buttonMore", buttonMore);
}

void TwoJewelItemsContainer::SetJewelItem(int idx, int cid, JewelItem::PurchaseHandler onClickPurchase) {
    // With two cards, index 2 logs the error and changes neither.
    if (idx < 0 || idx >= std::ssize(jewelItems)) return Log::Error("Wrong Index!");
    jewelItems[idx]->SetJewelItem(cid, std::move(onClickPurchase));
}

void TwoJewelItemsContainer::SetMoreButton(Action<> onClickMore) {
    objMoreBt->SetActive(true);
    buttonMore->onClick.Add(std::move(onClickMore));
}

SOLVANTA_COMPONENT(TwoJewelItemsContainer);

}  // namespace solvanta
