// One discounted package, picked by what the player usually pays, for as long as a countdown runs.
#pragma once

#include <string>

#include "framework/popup/DefaultPopup.h"
#include "services/analytics/AppEventTypes.h"
#include "shop/catalogue/ShopInfo.h"

namespace solvanta {

class PackageView;
class Text;

class PopupSpecialOffer : public DefaultPopup {
public:
    static constexpr char SPECIAL_OFFER_TIMER[] = "special_offer_timer";

    // Time is left, the player has reached the offer's level, and there is a package to sell.
    static bool IsOnOffer();

    // The crossed-out price, in whole units; a half goes to the even neighbour. The discount is below 100.
    static double PriceBeforeDiscount(double price, int discountPercent);
    // "1,234" or "12.5": grouped, with at most two decimals.
    static std::string FormatNumber(double number);

    void Bind(Binder& bind) override;
    void SetAccessType(Enum_Purchase_Access_Type type) { accessType = type; }

    void Buy();

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The countdown is followed only while the popup is up.
    void AddTimer();
    void RemoveTimer();
    void SetProduct();
    void SetPrices();
    void Tick(float time);

    Ref<Text> txtTitle;
    Ref<Text> txtTime;
    Ref<Text> txtPrice;
    Ref<Text> txtPrePrice;
    Ref<Text> txtNowPrice;
    Ref<Text> txtDiscountRate;
    Ref<PackageView> objProductFirst;  // For a player who has never paid.
    Ref<PackageView> objProductRe;

    std::string productID;  // Empty when there is nothing to sell.
    PackageSPOShopInfo packageSpoShopInfo;
    Enum_Purchase_Access_Type accessType{};
};

}  // namespace solvanta
