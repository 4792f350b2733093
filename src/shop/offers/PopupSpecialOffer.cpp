/*
 * Picks one discounted package for the player, shows it with a countdown and a crossed-out price,
 * and sells it. Enabling the popup follows the timer, then copies the chosen package and its
 * product id into members; the prices and the purchase work from those copies. Start closes a
 * popup that found nothing to sell. A sale sets the shared timer to zero, which ends the offer.
 */
#include "shop/offers/PopupSpecialOffer.h"

#include <fmt/format.h>

#include <cmath>

#include "data/DataManager.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/StringUtil.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventManager.h"
#include "shop/goods/PackageView.h"
#include "shop/purchase/IAPManager.h"
#include "shop/purchase/ProductLists.h"
#include "shop/purchase/Purchase.h"

namespace solvanta {

namespace {

// Serves both as the base of discounts and as the number of cents in a unit.
constexpr int Percent = 100;

std::string ProductIdOf(const PackageSPOShopInfo& offer) {
    return ProductId(static_cast<EnumPackageSPOProductList>(offer.pid));
}

// A player who has paid gets the package matched to their average payment, others the one with pid
// 1. The result is null if there is no such package, if it has no store product, or if its
// discount is 100 or more, which would make PriceBeforeDiscount divide by zero or less.
const PackageSPOShopInfo* FindOffer() {
    constexpr int FirstOfferPid = 1;
    const ShopInfo& shop = DataManager::GameInfo().shopInfo;
    const UserInfo& player = DataManager::MyInfo();
    const PackageSPOShopInfo* offer = player.IsPaymentUser()
                                          ? shop.GetProperSpecialOffer(player.GetAvgPayPrice())
                                          : shop.GetPackageSPOShopInfo(FirstOfferPid);
    return offer && offer->discountrate_tag < Percent && !ProductIdOf(*offer).empty() ? offer : nullptr;
}

}  // namespace

bool PopupSpecialOffer::IsOnOffer() {
    return TimeManager::getRemainTime(SPECIAL_OFFER_TIMER) > 0 &&
           DataManager::GameInfo().shopInfo.IsAvailableLevelToShowSPO() && FindOffer();
}

// Whole millionths divide to an exact half where the decimal amounts do.
double PopupSpecialOffer::PriceBeforeDiscount(double price, int discountPercent) {
    constexpr double Micros = 1e6;
    // Rounding to millionths first removes the binary error of the decimal price. 4.99 at 50
    // percent gives 9.98 and so 10; 1.25 at 50 percent gives exactly 2.5, which goes to the even
    // 2.
    return std::nearbyint(std::round(price * Micros) * Percent / ((Percent - discountPercent) * Micros));
}

std::string PopupSpecialOffer::FormatNumber(double number) {
    const int64_t cents = std::llround(number * Percent);
    std::string decimals = fmt::format(".{:02}", std::abs(cents) % Percent);
    // Trims trailing zeros, and the point if nothing follows it: ".50" becomes ".5". For ".00" the
    // search finds nothing and returns npos, which plus one wraps to 0, so the whole string is
    // erased.
    decimals.erase(decimals.find_last_not_of(".0") + 1);
    return StringUtil::FormatNumber(cents / Percent) + decimals;
}

void PopupSpecialOffer::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("txtTitle", txtTitle);
    bind.Field("txtTime", txtTime);
    bind.Field("txtPrice", txtPrice);
    bind.Field("txtPrePrice", txtPrePrice);
    bind.Field("txtNowPrice", txtNowPrice);
    bind.Field("txtDiscountRate", txtDiscountRate);
    bind.Field("objProductFirst", objProductFirst);
    bind.Field("objProductRe", objProductRe);
    bind.Handler("Buy", &PopupSpecialOffer::Buy);
}

void PopupSpecialOffer::OnEnable() {
    AddTimer();
    SetProduct();
}

void PopupSpecialOffer::Start() {
    // Relies on OnEnable having run SetProduct, which leaves the id empty when there is no offer.
    if (productID.empty()) CloseWhenCurrent();
}

void PopupSpecialOffer::OnDisable() {
    RemoveTimer();
}

void PopupSpecialOffer::AddTimer() {
    TimeManager::AddTickListener(SPECIAL_OFFER_TIMER, {this, &PopupSpecialOffer::Tick});
    // Fills in the time at once instead of leaving the label until the first tick.
    Tick(TimeManager::getRemainTime(SPECIAL_OFFER_TIMER));
}

void PopupSpecialOffer::RemoveTimer() {
    // Has to name the same timer, object and method as AddTimer for the listener to be found.
    TimeManager::RemoveTickListener(SPECIAL_OFFER_TIMER, {this, &PopupSpecialOffer::Tick});
}

void PopupSpecialOffer::SetProduct() {
    const bool isPayer = DataManager::MyInfo().IsPaymentUser();
    objProductRe->Self().SetActive(isPayer);
    objProductFirst->Self().SetActive(!isPayer);

    const PackageSPOShopInfo* offer = FindOffer();
    // Assigned even without an offer, so no id from an earlier opening is left behind.
    productID = offer ? ProductIdOf(*offer) : "";
    if (!offer) return;

    // A copy, so that the purchase credits the package on display even if the shop's data changes
    // meanwhile.
    packageSpoShopInfo = *offer;
    SetPrices();
    txtDiscountRate->SetText(fmt::format("{}%", offer->discountrate_tag));
    txtTitle->SetText(LocalizationText::GetText(isPayer ? "Vizid" : "Zezude") + "'s");
    (isPayer ? objProductRe : objProductFirst)->Show(offer->cash, *offer);
}

void PopupSpecialOffer::SetPrices() {
    const Ref<IAPManager> store = IAPManager::Instance();
    // A store that is not connected, or does not list the product, names no price but "none".
    std::string price = store->GetProductMoneyString(productID);
    if (price.empty() || price == "none") {
        txtPrePrice->SetText("IAPLoadFail");
        price = "IAPLoadFail: " + productID;
    } else {
        const double before =
            PriceBeforeDiscount(store->GetProductPrice(productID), packageSpoShopInfo.discountrate_tag);
        // Put together from symbol and number because this amount is computed here, while the
        // current price is the store's own string.
        txtPrePrice->SetText(store->GetProductCurrencySymbol(productID) + FormatNumber(before));
    }
    txtNowPrice->SetText(price);
    txtPrice->SetText(price);
}

void PopupSpecialOffer::Tick(float time) {
    // A timer that has run out shows as zero, never as a negative time.
    txtTime->SetText(TimeManager::parseDayHourMinSec(static_cast<int>(std::max(time, 0.f)), false));
}

void PopupSpecialOffer::Buy() {
    if (LeaveIfOffline(*this)) return;

    Purchase purchase{.productID = productID, .type = Enum_PurchaseType::spo, .popupToClose = this};
    // Everything the credit step needs is copied at the tap, so it works without the popup.
    purchase.credit = [offer = packageSpoShopInfo, id = productID, access = accessType] {
        CreditPackage(offer.cash, offer);
        // At zero IsOnOffer turns false, and the lobby button removes itself on a tick with no
        // time left.
        TimeManager::RefreshTime(SPECIAL_OFFER_TIMER, 0);
        DataManager::StatisticInfo().UpdatePurchaseInfo(offer.cash);
        AppEventManager::AppEvent_PURCHASES(offer.cash, id, access);
        UILobbyMain::PlayJewelObtainEffect(offer.cash);
    };
    purchase.Start();
}

SOLVANTA_COMPONENT(PopupSpecialOffer);

}  // namespace solvanta
