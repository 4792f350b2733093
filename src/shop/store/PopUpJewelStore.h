// The plain store: the six jewel products and nothing else.
#pragma once

#include "engine/assets/Template.h"
#include "shop/store/StorePopup.h"

namespace solvanta {

class PopUpJewelStore : public StorePopup {
public:
    void Bind(Binder& bind) override;

    void OnPurchase(const std::string& productID, int jewelCount);
    // For a button of the template's own: buys the jewel product of that size, from 1 to 6.
    void OnPurchaseType(int jewelType);

private:
    void OnCreate() override;

    Template prefJewelItem;
    Ref<Object> productsGroup;
};

}  // namespace solvanta
