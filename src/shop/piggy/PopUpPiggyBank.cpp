/*
 * Shows how full the piggy bank is and sells what it holds. OnEnable draws the amount, the notices
 * and the price from the bank's record, and remembers the product that matches the bank's size.
 * Sell buys that product, and once the purchase is credited the bank is emptied locally, its
 * observers are told and the jewels are given.
 */
#include "shop/piggy/PopUpPiggyBank.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "services/analytics/AppEventManager.h"
#include "shop/piggy/PigIcons.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/ProductLists.h"
#include "shop/purchase/Purchase.h"

namespace solvanta {

namespace {

// The least goal the popup displays. It also keeps the gauge from dividing by zero while the
// record still has a goal of 0.
constexpr int SmallestBank = 400;

PiggyBankInfo& Bank() {
    return DataManager::ContentsDataInfo().PiggyBankInfo();
}

// The bank pays what it was sized for, and is empty here until the server next tells its state.
void OnPurchaseSuccessFromServer(const std::string& productID, int jewels,
                                 Enum_Purchase_Access_Type accessType) {
    DataManager::StatisticInfo().UpdatePurchaseInfo(jewels);
    // Lets the popup open by itself again the next time the bank is found full.
    Bank().ClearIsFirstFullCache();
    // Goes through a copy and SetData because writing the field directly would tell neither
    // observer.
    PiggyBankData emptied = Bank().piggyBankData;
    emptied.piggySavedCoin = 0;
    Bank().SetData(emptied);
    AppEventManager::AppEvent_PURCHASES(jewels, productID, accessType);
    // A bank holds nothing but jewels, so the goods are left empty.
    GiveClientSideReward(jewels, {});
}

}  // namespace

std::string PopUpPiggyBank::GetProduct() {
    switch (Bank().piggyBankData.piggyNum) {
        case 3: return ProductId(EnumPackageProductList::zq_piggy_bank_800);
        case 2: return ProductId(EnumPackageProductList::zq_piggy_bank_500);
        // Any size other than 2 or 3 falls back to this product, including the 0 of a record not
        // yet loaded.
        default: return ProductId(EnumPackageProductList::zq_piggy_bank_400);
    }
}

void PopUpPiggyBank::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("btnBuyActive", btnBuyActive);
    bind.Field("btnBuyDeActive", btnBuyDeActive);
    bind.Field("infoPanel", infoPanel);
    bind.Field("txtFullNotice", txtFullNotice);
    bind.Field("txtFillingNotice", txtFillingNotice);
    bind.Field("pigIcons", pigIcons);
    bind.Field("gauge", gauge);
    bind.Field("txtCount", txtCount);
    bind.Field("txtActivePrice", txtActivePrice);
    bind.Field("txtDeActivePrice", txtDeActivePrice);
    bind.Field("txtSaleRate", txtSaleRate);
    bind.Handler("ShowInfoPanel", &PopUpPiggyBank::ShowInfoPanel);
    bind.Handler("HideInfoPanel", &PopUpPiggyBank::HideInfoPanel);
    bind.Handler("Buy", &PopUpPiggyBank::Buy);
    bind.Handler("BuyAsPack", &PopUpPiggyBank::BuyAsPack);
}

void PopUpPiggyBank::OnEnable() {
    HideInfoPanel();
    SetCount();
    SetPrice();
    IAPManager::Instance()->Initialize();
}

void PopUpPiggyBank::SetCount() {
    const int saved = Bank().piggyBankData.piggySavedCoin;
    // With 200 saved of 500 the label reads "200/500", the gauge stands at 0.4 and the pig is
    // filling. An unloaded record reads "0/400" with an empty pig.
    const int max = std::max(SmallestBank, Bank().piggyBankData.piggyNeedCoin);
    txtCount->SetText(fmt::format("{}/{}", saved, max));
    gauge->SetValue(static_cast<float>(saved) / static_cast<float>(max));

    const PigState state = GetPigState(saved, max);
    const bool isFull = state == PigState::Full;
    ShowPigIcon(pigIcons, state);
    // Notices and buy buttons come in pairs, one for a full bank and one for a filling bank;
    // setting both sides each time keeps a reopened popup from showing the two together.
    txtFullNotice->SetActive(isFull);
    btnBuyActive->SetActive(isFull);
    txtFillingNotice->SetActive(!isFull);
    btnBuyDeActive->SetActive(!isFull);
}

void PopUpPiggyBank::SetPrice() {
    // Kept so that Sell buys the very product whose price is on display, even if the bank's size
    // changes while the popup is open.
    currentProduct = GetProduct();
    const std::string price = IAPManager::Instance()->GetProductMoneyString(currentProduct);
    txtActivePrice->SetText(price);
    txtDeActivePrice->SetText(price);
    txtSaleRate->SetText(fmt::format("{}%", Bank().piggyBankData.piggyDiscountRate));
}

void PopUpPiggyBank::Sell(bool asPack) {
    if (LeaveIfOffline(*this)) return;
    // A tap before the store is ready only starts it up; the player has to tap again to buy.
    if (!IAPManager::Instance()->IsReady()) return IAPManager::Instance()->Initialize();

    Purchase purchase{.productID = currentProduct,
                      .beforeReport = AttributePackPurchase,
                      .popupToClose = this,
                      .logging = {.unsentReport = false}};
    // The amount is the bank's goal, not what is saved, and is read at the tap because SetData may
    // replace the record before the purchase is credited.
    purchase.credit = [id = currentProduct, jewels = Bank().piggyBankData.piggyNeedCoin, access = accessType,
                       asPack] {
        OnPurchaseSuccessFromServer(id, jewels, access);
        // Only a sale as a pack reports this second event; the general purchase event is sent
        // either way.
        if (asPack) AppEventManager::AppEvent_JEWEL_PURCHASED_M(id, "Piggy Bank Pack", jewels, "N/A");
    };
    purchase.Start();
}

SOLVANTA_COMPONENT(PopUpPiggyBank);

}  // namespace solvanta
