// The card of a store package.
#pragma once

#include "shop/store/StoreCard.h"

namespace solvanta {

class PackageView;
struct PackageShopInfo;

class PackageItem : public StoreCard {
public:
    static constexpr int FirstPid = 10;
    static constexpr int ProductCount = 6;

    using PurchaseHandler = Action<const std::string&, const PackageShopInfo&>;

    // Whether the pid names a product that has a row in the catalogue.
    static bool IsOnSale(int pid);
    // A text key; empty for a pid that is no package.
    static std::string_view GetProductName(int pid);

    void Bind(Binder& bind) override;

    // The card hides when the package is not on sale.
    void SetPackageItem(int pid, PurchaseHandler onClickPurchase);

private:
    Ref<PackageView> detail;
};

}  // namespace solvanta
