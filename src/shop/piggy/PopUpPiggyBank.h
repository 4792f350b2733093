// Shows what the piggy bank holds, and sells it once it is full.
#pragma once

#include <string>
#include <vector>

#include "levelflow/PopUpForIngame.h"
#include "services/analytics/AppEventTypes.h"

namespace solvanta {

class Slider;
class Text;

class PopUpPiggyBank : public PopUpForIngame {
public:
    static std::string GetProduct();

    void Bind(Binder& bind) override;
    void SetAccessType(Enum_Purchase_Access_Type type) { accessType = type; }

    void ShowInfoPanel() { infoPanel->SetActive(true); }
    void HideInfoPanel() { infoPanel->SetActive(false); }
    void Buy() { Sell(false); }
    // The same, and analytics also hears of it as a jewel pack.
    void BuyAsPack() { Sell(true); }

private:
    void OnEnable() override;

    void SetCount();
    void SetPrice();
    void Sell(bool asPack);

    Ref<Object> btnBuyActive;
    Ref<Object> btnBuyDeActive;
    Ref<Object> infoPanel;
    Ref<Object> txtFullNotice;
    Ref<Object> txtFillingNotice;
    std::vector<Ref<Object>> pigIcons;
    Ref<Slider> gauge;
    Ref<Text> txtCount;
    Ref<Text> txtActivePrice;
    Ref<Text> txtDeActivePrice;
    Ref<Text> txtSaleRate;

    std::string currentProduct;
    Enum_Purchase_Access_Type accessType{};
};

}  // namespace solvanta
