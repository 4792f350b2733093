// What the two stores share: the top bar stays in view above them, and they report a purchase alike.
#pragma once

#include <functional>
#include <string>

#include "framework/popup/DropInPopup.h"
#include "shop/purchase/Enum_PurchaseType.h"

namespace solvanta {

struct PackageContents;

class StorePopup : public DropInPopup {
public:
    void PlayPopupInAnimation() override;
    Tween PlayPopupOutAnimation() override;

protected:
    StorePopup() : DropInPopup(2) {}

    // onCredited runs even if the popup is gone by then.
    void Sell(const std::string& productID, Enum_PurchaseType type, int jewels, const PackageContents& goods,
              std::function<void()> onCredited = {});
};

}  // namespace solvanta
