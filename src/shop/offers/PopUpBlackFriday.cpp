/*
 * Shows and sells the fixed seasonal pack. IsOnOffer ties the offer to a server option and a start
 * level; Start fills in price and contents; Buy hands the purchase a credit step that records the
 * sale and gives the goods. SetAccessType has to come before Buy, which copies the value for the
 * report.
 */
#include "shop/offers/PopUpBlackFriday.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "services/analytics/AppEventManager.h"
#include "shop/goods/PackageView.h"
#include "shop/offers/FixedPack.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/Purchase.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {

bool PopUpBlackFriday::IsOnOffer() {
    const GameOptionInfo& options = GameOptionInfo::Get();
    return options.Black_Friday_ON &&
           DataManager::MyInfo().GetCurrentGameLevel() >= options.Black_Friday_Start_Level;
}

void PopUpBlackFriday::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Field("txtPrice", txtPrice);
    bind.Field("contents", contents);
    bind.Handler("Buy", &PopUpBlackFriday::Buy);
}

void PopUpBlackFriday::Start() {
    IAPManager::Instance()->Initialize();
    // Set on showing, whether or not the player goes on to buy.
    DataManager::ContentsDataInfo().IsBlackFridaySessionPopUp = true;
    txtPrice->SetText(IAPManager::Instance()->GetProductMoneyString(ProductId(SeasonalPack.product)));
    contents->Show(SeasonalPack.jewels, SeasonalPack.Goods());
}

void PopUpBlackFriday::Buy() {
    const std::string productID = ProductId(SeasonalPack.product);
    Purchase purchase{.productID = productID, .beforeReport = AttributePackPurchase, .popupToClose = this};
    // Captures copies and not the popup, so crediting does not depend on the popup still being
    // there. SeasonalPack is a constant and needs no capture.
    purchase.credit = [productID, access = accessType] {
        DataManager::StatisticInfo().UpdatePurchaseInfo(SeasonalPack.jewels);
        AppEventManager::AppEvent_PURCHASES(SeasonalPack.jewels, productID, access);
        GiveClientSideReward(SeasonalPack.jewels, SeasonalPack.Goods());
    };
    purchase.Start();
}

SOLVANTA_COMPONENT(PopUpBlackFriday);

}  // namespace solvanta
