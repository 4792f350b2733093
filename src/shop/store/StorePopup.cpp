/*
 * Gives the stores their way in and out and a single path for selling. Sell describes the
 * purchase, its reporting and its crediting as callbacks, then Start sets it going.
 */
#include "shop/store/StorePopup.h"

#include "data/DataManager.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "services/analytics/AppEventForAppsFlyer.h"
#include "services/analytics/AppEventManager.h"
#include "shop/purchase/Purchase.h"

namespace solvanta {

using namespace AppEventManager;

void StorePopup::PlayPopupInAnimation() {
    DropInPopup::PlayPopupInAnimation();
    // Paired with TopUI_Restore on the way out.
    UITopUIGroupInfo::TopUI_UpFront();
}

Tween StorePopup::PlayPopupOutAnimation() {
    constexpr float LeaveSeconds = 0.4f;
    // Stops the entrance first, so that two tweens do not move the popup at once when it closes
    // early.
    inAnimation.Kill();
    DisableColliders();
    UITopUIGroupInfo::TopUI_Restore();
    return tween::Sequence(Self()).Append(tween::Move(Self(), {0, -ScreenExtent.y}, LeaveSeconds));
}

void StorePopup::Sell(const std::string& productID, Enum_PurchaseType type, int jewels,
                      const PackageContents& goods, std::function<void()> onCredited) {
    Purchase purchase{.productID = productID,
                      .type = type,
                      .popupToClose = this,
                      .logging = {.paid = LogType::Info, .cancelled = false}};
    // The callbacks capture copies, because the caller's references may be gone when the result
    // arrives.
    purchase.beforeReport = [=](const IAPModule::IAPSuccessResult& result) {
        AppEvent_PURCHASE_STEP(productID, IAP_PURCHASE_STEP::PURCHASE_REQUEST);
        AppEvent_PURCHASES(jewels, productID, Enum_Purchase_Access_Type::CLICK_ICON);
        AppEventForAppsFlyer::SendPurchaseEvent(result);
    };
    purchase.credit = [=] {
        // The goods are credited before success is logged and before the caller's own event runs.
        CreditPackage(jewels, goods);
        DataManager::MyInfo().AddPayCount();
        AppEvent_PURCHASE_STEP(productID, IAP_PURCHASE_STEP::PURCHASE_SUCCESS);
        // Calling an empty std::function throws, hence the test.
        if (onCredited) onCredited();
        UILobbyMain::PlayJewelObtainEffect(jewels);
    };
    purchase.Start();
}

}  // namespace solvanta
