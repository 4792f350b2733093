/*
 * Checks whether the player can afford a price in jewels and otherwise leads to the shop or to a
 * connection notice. CheckJewel spends nothing, so a caller follows a true result with SpendJewel.
 */
#include "shop/purchase/PaymentManager.h"

#include "data/DataManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/util/GlobalFunctions.h"
#include "services/analytics/AppEventManager.h"
#include "shop/purchase/IAPManager.h"

namespace solvanta {

bool PaymentManager::CheckJewel(int jewel) {
    if (DataManager::MyInfo().IsEnoughToSpendCash(jewel)) return true;
    PopUpJewelShop();
    return false;
}

void PaymentManager::PopUpJewelShop() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Jewel);
    if (GlobalFunctions::IsOffline()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost);
    } else if (!IAPManager::Instance()->IsReady()) {
        PopupManager::ShowPopup(Popups().PopUpConnectionLost);
        // The popup only informs; this starts a new connection attempt, so a later tap may find
        // the store ready.
        IAPManager::Instance()->Initialize();
    } else if (DataManager::IsAbleToOpenStarterPack()) {
        // The starter pack comes first, and the jewel store waits until it is closed.
        PopupManager::ShowPopup(Popups().PopUpStaterPack);
        PopupManager::ShowPopup(Popups().PopUpJewelStore, {.showAfterActiveIsClosed = true});
    } else {
        PopupManager::ShowPopup(Popups().PopUpJewelStore);
    }
}

int PaymentManager::SpendJewel(int jewel) {
    return DataManager::MyInfo().SpendCash(jewel);
}

}  // namespace solvanta
