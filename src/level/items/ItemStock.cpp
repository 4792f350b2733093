/*
 * Joins the player's count with the item's unlock level and compares that with the current level;
 * an item without a description gets unlock level 0.
 */
#include "level/items/ItemStock.h"

#include "data/DataManager.h"

namespace solvanta {

ItemStock ItemStock::Of(ITEM_TYPE item) {
    const int iid = static_cast<int>(item);
    const ItemInfoDesc* description = DataManager::GameInfo().GetItemInfoDesc(iid);
    const int unlockLevel = description ? description->unlock_level : 0;
    return {DataManager::MyInfo().GetItemCount(iid), unlockLevel,
            DataManager::UserInfo().GetCurrentGameLevel() < unlockLevel};
}

}  // namespace solvanta
