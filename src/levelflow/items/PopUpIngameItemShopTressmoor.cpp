/*
 * After a purchase, refreshes the item's count on the level HUD, if there is one, before the
 * shared ending closes the shop.
 */
#include "levelflow/items/PopUpIngameItemShopTressmoor.h"

#include "engine/assets/Binder.h"
#include "level/hud/IngameUIManager.h"

namespace solvanta {

void PopUpIngameItemShopTressmoor::OnBought() {
    if (const auto hud = FindOfType<IngameUIManager>()) hud->UpdateItemCount(bundle.iid);
    SingleBundleShop::OnBought();
}

SOLVANTA_COMPONENT(PopUpIngameItemShopTressmoor);

}  // namespace solvanta
