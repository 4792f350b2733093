/*
 * Takes an item from the tap on its button to its effect and its cost, and places the start
 * boosters before play opens. ClickItem either arms an item, which selectedItem then holds, or
 * leads to the shop; the UseItem that takes a cell fires it and books the use. The UseItem that
 * takes only an iid does nothing but count. The boosters run from SetStartItemsAtRest through
 * SetStartItems into StartGame, so play cannot open before they are placed.
 */
#include <numeric>

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/core/Log.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "level/IngameStateManager.h"
#include "level/IngameTouchManager.h"
#include "level/hud/IngameUIManager.h"
#include "level/items/ItemStock.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "levelflow/items/ItemUsePopup.h"
#include "levelflow/items/PopUpIngameItemShopTressmoor.h"

namespace solvanta {
namespace {

constexpr double BOOSTER_SECONDS = 1;
constexpr double POLL_SECONDS = 0.1;

// A booster counts once for each way in which the player has it.
int CountBoosters(BOOSTER_IID booster) {
    const ZezuVirurGlobalDataStorage& chosen = *ZezuVirurGlobalDataStorage::Instance();
    const auto count = [booster](const auto& selection, std::string_view label) {
        if (selection.contains(booster)) Log::Info(fmt::format("{}{}", label, ToString(booster)));
        return selection.contains(booster) ? 1 : 0;
    };
    // The three selections add up: a booster held as party time and as a normal one gives 2, and
    // one in none of them gives 0.
    int boosters = count(chosen.PartyTimeBoosters(), "파티타임 부스터");
    boosters += count(chosen.NormalBoosters(), "기본 부스터");
    return boosters + count(chosen.TimeLimitBoosters(), "기본 부스터");
}

}  // namespace

void IngameStateManager::ClickItem(ITEM_TYPE item) {
    if (Touch().IsLock() || Match().IsBusy()) return;

    // A free item skips both the lock and the stock, so a tutorial can hand out an item the player
    // does not own.
    const bool isFree = Tutorial().IsItemFreeLevel(item);
    if (!isFree) {
        const ItemStock stock = ItemStock::Of(item);
        if (stock.isLocked) return;
        if (stock.count <= 0) return ItemBuy(static_cast<int>(item));
    }
    SelectItem(item);
    ItemUsePopup::Instance()->ShowPopup(static_cast<int>(item), isFree);
}

void IngameStateManager::SelectItem(ITEM_TYPE item) {
    if (Touch().IsLock()) return;
    selectedItem = item;
    item == ITEM_TYPE::NONE ? Board().SetBlocksOrderOriginal() : Board().SetBlocksOrderUp(item);
}

void IngameStateManager::RemoveSelectedItem() {
    // The item is cleared before Close runs, so whatever closing sets off finds nothing armed.
    // With no item armed, the popup is left alone.
    if (std::exchange(selectedItem, ITEM_TYPE::NONE) != ITEM_TYPE::NONE) ItemUsePopup::Instance()->Close();
}

void IngameStateManager::ItemBuy(int iid) {
    PopupManager::ShowPopup<PopUpIngameItemShopTressmoor>(Popups().PopUpItemStore)->SetData(iid);
}

void IngameStateManager::UseItem(ITEM_TYPE type, Coordi cell, bool isFree) {
    switch (type) {
        case ITEM_TYPE::PUNCH_GUN: Match().UseItemPunchGun(cell); break;
        case ITEM_TYPE::DART_VER: Match().UseItemDartVer(cell); break;
        case ITEM_TYPE::SHUFFLE: Board().DoShuffleItem(); break;
        case ITEM_TYPE::DART_HOR: Match().UseItemDartHor(cell); break;
        // Leaves before the booking below, so an empty selection costs nothing.
        case ITEM_TYPE::NONE: return;
    }
    // A free use has had its effect by now and skips only the booking.
    if (isFree) return;

    const int iid = static_cast<int>(type);
    NetworkMessageFunctions::Net_IngameItemUse(iid);
    // The stock is lowered before the HUD is told, because the HUD receives the iid and not the
    // new number.
    DataManager::MyInfo().UpdateItemCount(iid, -1);
    Hud().UpdateItemCount(iid);
    ++DataManager::StatisticInfo().ingameItemUseCount;
}

void IngameStateManager::UseItem(int iid) {
    // A negative slot marks an iid that has no counter; such a use is dropped, and GetUseItemCnt
    // answers 0 for it.
    if (ItemSlot(iid) >= 0) ++itemUseCounts[ItemSlot(iid)];
}

int IngameStateManager::GetUseItemCnt(int iid) const {
    return ItemSlot(iid) >= 0 ? itemUseCounts[ItemSlot(iid)] : 0;
}

int IngameStateManager::GetUseItemTotalCnt() const {
    return std::accumulate(itemUseCounts.begin(), itemUseCounts.end(), 0);
}

void IngameStateManager::RunBoosterFromBundleMove() {
    StartRoutine(SetStartItems());
}

// The last move of a tutorial may still be playing out, and would take the boosters with it.
Routine IngameStateManager::SetStartItemsAtRest() {
    while (!Board().IsAtRest()) co_await Seconds(POLL_SECONDS);
    StartRoutine(SetStartItems());
}

Routine IngameStateManager::SetStartItems() {
    const int ufo = CountBoosters(BOOSTER_IID::WILD);
    const int tnt = CountBoosters(BOOSTER_IID::TNT);
    const int rocket = CountBoosters(BOOSTER_IID::ROCKET);
    startItemCnt = rocket + ufo + tnt;
    // Without boosters there is nothing to watch, and play starts with no delay.
    if (startItemCnt > 0) {
        Board().SetStartItem(rocket, ufo, tnt);
        co_await Seconds(BOOSTER_SECONDS);
    }
    StartGame();
    // Comes after the counting above, which reads these selections. Clearing them keeps the same
    // boosters from being counted again on the next run.
    ZezuVirurGlobalDataStorage::Instance()->AllClearBooster();
}

}  // namespace solvanta
