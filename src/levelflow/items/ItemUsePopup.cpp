/*
 * Shows the shade with the armed item's picture and stock, and takes it down again. CancelItem
 * also drops the selection in the level state, while Close alone leaves it, so the caller picks by
 * whether the item is still armed.
 */
#include "levelflow/items/ItemUsePopup.h"

#include <algorithm>

#include "board/IngameMapManager.h"
#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/sound/SoundCommon.h"
#include "level/IngameStateManager.h"

namespace solvanta {

void ArmedItem::Bind(Binder& bind) {
    bind.Field("iid", iid);
    bind.Field("countObject", countObject);
    bind.Field("countText", countText);
    bind.Field("addObject", addObject);
    bind.Field("freeObject", freeObject);
}

void ArmedItem::ShowStock(bool isFree) {
    const int owned = DataManager::MyInfo().GetItemCount(iid);
    countText->SetNumber(owned);
    // One of the three marks shows: the count for 3 owned, the add mark for 0, and the free mark
    // whenever the use is free, whatever is owned.
    countObject->SetActive(!isFree && owned > 0);
    addObject->SetActive(!isFree && owned <= 0);
    freeObject->SetActive(isFree);
}

void ItemUsePopup::Bind(Binder& bind) {
    bind.Field("Switch", Switch);
    bind.Field("items", items);
}

void ItemUsePopup::ShowPopup(int itemIdx, bool isFree) {
    const auto armed =
        std::ranges::find(items, itemIdx, [](const Ref<ArmedItem>& item) { return item->iid; });
    // For an id without a picture the shade still opens, with the pictures left as they were.
    if (armed != items.end()) {
        for (const Ref<ArmedItem>& item : items) item->Self().SetActive(item == *armed);
        (*armed)->ShowStock(isFree);
    }
    Switch->SetActive(true);
    // Makes the next CanClose answer false once, so each showing has to set it anew.
    isShowPopupStart = true;
}

void ItemUsePopup::CancelItem() {
    AudioController::Play(SoundCommon::BUTTON_CLICK);
    IngameStateManager::Instance()->RemoveSelectedItem();
    Close();
}

void ItemUsePopup::Close() {
    // Runs on cancelling too, so the block order is restored on either way out.
    IngameMapManager::Instance()->SetBlocksOrderOriginal();
    Switch->SetActive(false);
}

SOLVANTA_COMPONENT(ArmedItem);
SOLVANTA_COMPONENT(ItemUsePopup);

}  // namespace solvanta
