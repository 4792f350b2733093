/*
 * Fills the parts that the store cards have in common. A derived card calls SetProduct for the
 * picture, price and buy action, then SetTag. Name and tags are optional bindings, so they are
 * tested before use.
 */
#include "shop/store/StoreCard.h"

#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "shop/purchase/IAPManager.h"

namespace solvanta {

void StoreCard::Bind(Binder& bind) {
    bind.Optional("itemName", itemName);
    bind.Field("itemIcon", itemIcon);
    bind.Field("price", price);
    bind.Optional("goBestTag", goBestTag);
    bind.Optional("goMostTag", goMostTag);
    bind.Field("onPurchase", onPurchase);
    bind.Field("icons", icons);
}

void StoreCard::SetTag(Enum_ItemTag tag) {
    // Both are set every time, so a new tag replaces the old one and None hides both.
    if (goBestTag) goBestTag->SetActive(tag == Enum_ItemTag::Best);
    if (goMostTag) goMostTag->SetActive(tag == Enum_ItemTag::Most);
}

void StoreCard::SetProduct(const std::string& productID, int rank, std::string_view nameKey,
                           Action<> onClickPurchase) {
    Self().name = productID;
    if (itemName) itemName->SetText(LocalizationText::GetText(nameKey));
    // Throws when the card has fewer icons than the rank needs.
    itemIcon->sprite = icons.at(rank);
    price->SetText(IAPManager::Instance()->GetProductMoneyString(productID));
    onPurchase->onClick.Add(std::move(onClickPurchase));
}

}  // namespace solvanta
