/*
 * Loads one bundle into the popup, buys it on request and ends with OnBought. SetData must run
 * before Buy, because the purchase and the analytics both use the bundle it stores. Subclasses
 * name the spending category and may extend OnBought.
 */
#include "levelflow/items/SingleBundleShop.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

void SingleBundleShop::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("iconList", iconList);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtDesc", txtDesc);
    bind.Field("txtItemCount", txtItemCount);
    bind.Field("txtJewel", txtJewel);
    bind.Handler("Buy", &SingleBundleShop::Buy);
}

void SingleBundleShop::SetData(int iid) {
    const GameInfoContainer& tables = DataManager::GameInfo();
    const ShopItemInfo* row = tables.shopInfo.GetShopItemInfo(iid);
    // An item without a shop row still gets a bundle that carries its id, so the icon and texts
    // below can be shown.
    bundle = row ? ItemBundle::Of(*row, 1) : ItemBundle{iid};

    ShowOnly(iconList, iid);
    txtItemCount->SetNumber(bundle.count);
    txtJewel->SetNumber(bundle.price);
    if (const ItemInfoDesc* item = tables.GetItemInfoDesc(iid)) {
        txtTitle->SetText(LocalizationText::GetText(item->name));
        txtDesc->SetText(LocalizationText::GetText(item->item_desc));
    }
}

void SingleBundleShop::Buy() {
    bundle.Buy({this, &SingleBundleShop::OnBought});
}

// An override has to call this version, or the spending goes unreported and the popup stays open.
void SingleBundleShop::OnBought() {
    AppEventManager::AppEvent_JEWEL_CONSUMED(SpendingCategory(), bundle.price);
    AudioController::Play("sfx_sparkle");
    CloseWhenCurrent();
}

}  // namespace solvanta
