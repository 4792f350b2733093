/*
 * Keeps an item button in one of three states. LevelStart decides between locked and usable and
 * subscribes to the item's count; UpdateCount then moves an unlocked button between USE and BUY. A
 * lock is lifted by LevelStart alone.
 */
#include "levelflow/items/UIHardItem.h"

#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"

namespace solvanta {
namespace {

using enum INGAME_HARD_ITEM_UI_STATE;

// The first level with the items unlocked: gid 5 is still locked, gid 6 is not.
constexpr int UnlockLevel = 6;

}  // namespace

void UIHardItem::Bind(Binder& bind) {
    bind.Field("iid", iid);
    bind.Field("lockCoverObject", lockCoverObject);
    bind.Field("countObject", countObject);
    bind.Field("txtCount", txtCount);
    bind.Field("iconPlus", iconPlus);
    bind.Field("iconFree", iconFree);
    bind.Field("isTutorialLevel", isTutorialLevel);
}

void UIHardItem::LevelStart() {
    const bool isLocked = ZezuVirurGlobalDataStorage::Instance()->loadLevelData.gid < UnlockLevel;
    currentState = isLocked ? LOCK : USE;
    lockCoverObject->SetActive(isLocked);
    countObject->SetActive(!isLocked);
    if (MyItemInfo* item = DataManager::MyInfo().GetMyItemInfo(static_cast<int>(iid))) {
        item->itemCountObserver.Subscribe({this, [this](int) { UpdateCount(); }});
    }
}

void UIHardItem::UpdateCount() {
    const MyItemInfo* item = DataManager::MyInfo().GetMyItemInfo(static_cast<int>(iid));
    if (!item) return;
    // Returns before the state is touched, so a locked button stays locked, and a tutorial button
    // stays at USE even with none owned.
    if (currentState == LOCK || isTutorialLevel) return countObject->SetActive(false);

    const bool isOwned = item->ItemCount() > 0;
    currentState = isOwned ? USE : BUY;
    txtCount->SetNumber(item->ItemCount());
    txtCount->Self().SetActive(isOwned);
    iconPlus->SetActive(!isOwned);
}

SOLVANTA_COMPONENT(UIHardItem);

}  // namespace solvanta
