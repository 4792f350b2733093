/*
 * Fills a row of bundles for one item and listens to each for a completed purchase. There are two
 * ways out: a purchase goes through AfterBuyClose and ends there, while a plain Close may go on to
 * offer the same item for an ad. SetData keeps the id that this offer needs.
 */
#include "levelflow/items/PopUpIngameItemShop.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/text/LocalizationText.h"
#include "levelflow/items/ItemShopItem.h"
#include "levelflow/items/PopUpIngameItemRewardAD.h"

namespace solvanta {
namespace {

constexpr int AdOfferLevel = 50;

}  // namespace

void PopUpIngameItemShop::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("items", items);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtDesc", txtDesc);
    bind.Field("txtJewel", txtJewel);
}

void PopUpIngameItemShop::SetData(int iid) {
    const GameInfoContainer& tables = DataManager::GameInfo();
    const ShopItemInfo* row = tables.shopInfo.GetShopItemInfo(iid);
    const ItemInfoDesc* description = tables.GetItemInfoDesc(iid);
    // Both table rows are needed, and they are checked before anything is changed.
    if (!row || !description) return myLog.LogError("Item {0} is not for sale", iid);

    itemID = iid;
    for (int index = 0; const Ref<ItemShopItem>& item : items) {
        item->SetData(*row, index++);
        item->AddEventListener(ItemShopItem::ITEM_BUY_COMPLETE, {this, &PopUpIngameItemShop::OnBuyComplete});
    }
    txtTitle->SetText(LocalizationText::GetText(description->name));
    txtDesc->SetText(LocalizationText::GetText(description->item_desc));
    txtJewel->SetNumber(DataManager::MyInfo().GetCash());
}

// The first purchase unhooks every bundle, so a second one cannot close the popup again.
// AfterBuyClose skips the override of Close, and with it the ad offer.
void PopUpIngameItemShop::OnBuyComplete(const std::string& event) {
    for (const Ref<ItemShopItem>& item : items) {
        item->RemoveEventListener(event, {this, &PopUpIngameItemShop::OnBuyComplete});
    }
    AfterBuyClose();
}

void PopUpIngameItemShop::Close() {
    PopUpForIngame::Close();
    // A player at level 49 gets no offer, one at level 50 does, and a paying player gets none at
    // any level.
    if (DataManager::UserInfo().GetCurrentGameLevel() < AdOfferLevel || DataManager::MyInfo().IsPaymentUser())
        return;
    PopupManager::ShowPopup<PopUpIngameItemRewardAD>(Popups().PopUpIngameItemRewardAD)->SetData(itemID);
}

SOLVANTA_COMPONENT(PopUpIngameItemShop);

}  // namespace solvanta
