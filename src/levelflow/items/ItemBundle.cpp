/*
 * Reads one of a shop row's three bundles and carries its purchase through: price check, loading
 * blocker, request, then delivery in the reply.
 */
#include "levelflow/items/ItemBundle.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "framework/ui/UILoadingBlocker.h"
#include "lobby/hud/UILobbyMain.h"
#include "shop/purchase/PaymentManager.h"

namespace solvanta {

ItemBundle ItemBundle::Of(const ShopItemInfo& row, int bundleID) {
    switch (bundleID) {
        case 1: return {row.iid, bundleID, row.bundle_1_cnt, row.bundle_1_price};
        case 2: return {row.iid, bundleID, row.bundle_2_cnt, row.bundle_2_price};
        case 3: return {row.iid, bundleID, row.bundle_3_cnt, row.bundle_3_price};
        // Leaves bundleID at 0, which makes Buy return before it checks jewels.
        default: return {row.iid};
    }
}

void ItemBundle::Buy(Action<> onBought) const {
    if (bundleID == 0 || !PaymentManager::CheckJewel(price)) return;
    UILoadingBlocker::Instance()->ShowLoadingBlocker();

    // The reply comes later, when this bundle may have been refilled or destroyed, so the callback
    // holds its own copy. The stock is raised before onBought, so a listener that reads it sees
    // the new count.
    const auto deliver = [bundle = *this, onBought](bool, int, int) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        DataManager::MyInfo().UpdateItemCount(bundle.iid, bundle.count);
        UILobbyMain::UpdateTopUIInfo();
        onBought();
    };
    NetworkMessageFunctions::Net_IngameItemPurchase(iid, bundleID, price, Always(deliver));
}

}  // namespace solvanta
