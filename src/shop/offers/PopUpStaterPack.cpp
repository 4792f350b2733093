/*
 * Shows the starter pack with the store's price and sells it. The pack counts as sold only once
 * the credit step runs: that step ends the offer's countdown and sets the flag that makes the
 * lobby button hide itself.
 */
#include "shop/offers/PopUpStaterPack.h"

#include "data/DataManager.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "services/analytics/AppEventManager.h"
#include "shop/goods/PackageView.h"
#include "shop/offers/FixedPack.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/Purchase.h"

namespace solvanta {

void PopUpStaterPack::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("txtPrice", txtPrice);
    bind.Field("contents", contents);
    bind.Handler("Buy", &PopUpStaterPack::Buy);
}

void PopUpStaterPack::OnEnable() {
    DataManager::StatisticInfo().didOpenStarterPackPopup = true;
    txtPrice->SetText(IAPManager::Instance()->GetProductMoneyString(ProductId(StarterPack.product)));
    contents->Show(StarterPack.jewels, StarterPack.Goods());
}

void PopUpStaterPack::Buy() {
    if (LeaveIfOffline(*this)) return;

    const std::string productID = ProductId(StarterPack.product);
    Purchase purchase{.productID = productID,
                      .beforeReport = AttributePackPurchase,
                      .popupToClose = this,
                      .logging = {.unsentReport = false}};
    // The popup is not captured, so the step does not rely on it still being open.
    purchase.credit = [productID] {
        TimeManager::RefreshTime(STATER_PACK_TIMER, 0);
        // The lobby button compares this with exactly 1, both when it starts and in its repeated
        // check.
        DataManager::StatisticInfo().boughtStartPack = 1;
        DataManager::StatisticInfo().UpdatePurchaseInfo(StarterPack.jewels);
        AppEventManager::AppEvent_PURCHASES(StarterPack.jewels, productID, Enum_Purchase_Access_Type::LOGIN);
        // Gives the same constant that OnEnable displayed: 100 jewels, 2 item removers and 3600
        // seconds of unlimited life.
        GiveClientSideReward(StarterPack.jewels, StarterPack.Goods());
        AppEventManager::AppEvent_JEWEL_PURCHASED_M(productID, "Starter Pack", StarterPack.jewels, "N/A");
    };
    purchase.Start();
}

SOLVANTA_COMPONENT(PopUpStaterPack);

}  // namespace solvanta
