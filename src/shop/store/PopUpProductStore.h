// The store: a short line-up that suits what the player usually pays, and behind "more" every product.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "shop/store/StorePopup.h"

namespace solvanta {

class TwoJewelItemsContainer;
struct PackageShopInfo;

class PopUpProductStore : public StorePopup {
public:
    void Bind(Binder& bind) override;

    void OnClickMore();
    void OnJewelPurchase(const std::string& productID, int jewelCount);
    void OnPackagePurchase(const std::string& productID, const PackageShopInfo& shopInfo);

private:
    void OnCreate() override;

    // False when the server's line-up is missing or names something that is not on sale.
    bool SetShopLineUp();
    void SetRecommendedProducts();
    void SetRecommendedPackageProducts();
    void SetRecommendedJewelProducts();
    void SetAllProducts();
    void SetAllPackageProducts();
    void SetAllJewelProducts();
    void AddPackageProduct(Ref<Object> group, int pid);
    Ref<TwoJewelItemsContainer> AddJewelProducts(Ref<Object> group, int firstCid, int secondCid);

    // Analytics wants to know whether a purchase came from the full view.
    std::function<void()> PurchasedEvent(const std::string& productID, const char* productType,
                                         int jewels) const;

    Template prefPackageItem;
    Template prefTwoJewelItemsContainer;
    Ref<Object> productsGroup;
    Ref<Object> allProductsGroup;
    Ref<Object> allProductsContainer;
    std::vector<int> recommendedPackageIds;
    std::vector<int> recommendedJewelIds;
    bool isClickMore = false;
};

}  // namespace solvanta
