/*
 * Builds a short recommended view and a full one, and picks the one to open with. OnCreate fills
 * the full view first, then asks SetShopLineUp for a line-up; a usable one fills the short view,
 * otherwise OnClickMore opens the full view. Cards in both views lead to the same two purchase
 * handlers, which attach an analytics event and pass on to Sell. That event tells whether the full
 * view was open.
 */
#include "shop/store/PopUpProductStore.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "engine/Prelude.h"
#include "services/analytics/AppEventManager.h"
#include "shop/store/PackageItem.h"
#include "shop/store/TwoJewelItemsContainer.h"

namespace solvanta {

namespace {

// Fills two rows of two. Further ids in the line-up are checked but not shown.
constexpr size_t RecommendedJewelCount = 4;

// None at all when one of them is not on sale.
std::vector<int> ParseIds(std::string_view text, bool (*isOnSale)(int)) {
    std::vector<int> ids;
    for (std::string_view entry : Split(text, ",")) {
        const std::optional<int> id = ParseInt(entry);
        // One bad entry drops the whole list: "11,x,12" gives nothing, not 11 and 12. The caller
        // reads an empty list as an unusable line-up.
        if (!id || !isOnSale(*id)) return {};
        ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void PopUpProductStore::Bind(Binder& bind) {
    StorePopup::Bind(bind);
    bind.Field("prefPackageItem", prefPackageItem);
    bind.Field("prefTwoJewelItemsContainer", prefTwoJewelItemsContainer);
    bind.Field("productsGroup", productsGroup);
    bind.Field("allProductsGroup", allProductsGroup);
    bind.Field("allProductsContainer", allProductsContainer);
}

void PopUpProductStore::OnCreate() {
    StorePopup::OnCreate();
    // Built whichever view opens, so that OnClickMore has no more to do than switch between them.
    SetAllProducts();
    if (SetShopLineUp()) {
        SetRecommendedProducts();
    } else {
        // Counts as the full view for analytics too, though nobody tapped the button.
        OnClickMore();
    }
}

bool PopUpProductStore::SetShopLineUp() {
    const ShopLineUp* lineUp =
        DataManager::GameInfo().shopInfo.GetProperShopLineUp(DataManager::MyInfo().GetAvgPayPrice());
    if (!lineUp) return false;
    recommendedPackageIds = ParseIds(lineUp->pids, PackageItem::IsOnSale);
    recommendedJewelIds = ParseIds(lineUp->cids, JewelItem::IsOnSale);
    // One package is enough, but three jewel products are not, and the store then opens with
    // everything.
    return !recommendedPackageIds.empty() && recommendedJewelIds.size() >= RecommendedJewelCount;
}

void PopUpProductStore::SetRecommendedProducts() {
    SetRecommendedPackageProducts();
    SetRecommendedJewelProducts();
}

void PopUpProductStore::SetRecommendedPackageProducts() {
    for (int pid : recommendedPackageIds) AddPackageProduct(productsGroup, pid);
}

void PopUpProductStore::SetRecommendedJewelProducts() {
    // The four reads are unchecked, so this may run only after SetShopLineUp has returned true.
    const std::vector<int>& cids = recommendedJewelIds;
    AddJewelProducts(productsGroup, cids[0], cids[1]);
    // The "more" button goes on the last row.
    AddJewelProducts(productsGroup, cids[2], cids[3])->SetMoreButton({this, &PopUpProductStore::OnClickMore});
}

void PopUpProductStore::SetAllProducts() {
    SetAllPackageProducts();
    SetAllJewelProducts();
}

void PopUpProductStore::SetAllPackageProducts() {
    // A paying player sees pids 15 down to 10, the others 10 up to 15. For i = 0 that is 10 + 6 -
    // 1 - 0 = 15.
    const bool largestFirst = DataManager::MyInfo().IsPaymentUser();
    for (int i = 0; i < PackageItem::ProductCount; ++i) {
        AddPackageProduct(allProductsGroup,
                          PackageItem::FirstPid + (largestFirst ? PackageItem::ProductCount - 1 - i : i));
    }
}

void PopUpProductStore::SetAllJewelProducts() {
    // Pairs a product with the one three places up: 7 with 10, 8 with 11, and 9 with 12.
    constexpr int Rows = JewelItem::ProductCount / 2;
    for (int cid = JewelItem::FirstCid; cid < JewelItem::FirstCid + Rows; ++cid)
        AddJewelProducts(allProductsGroup, cid, cid + Rows);
}

void PopUpProductStore::AddPackageProduct(Ref<Object> group, int pid) {
    prefPackageItem.Instantiate<PackageItem>(group)->SetPackageItem(
        pid, {this, &PopUpProductStore::OnPackagePurchase});
}

Ref<TwoJewelItemsContainer> PopUpProductStore::AddJewelProducts(Ref<Object> group, int firstCid,
                                                                int secondCid) {
    const auto row = prefTwoJewelItemsContainer.Instantiate<TwoJewelItemsContainer>(group);
    row->SetJewelItem(0, firstCid, {this, &PopUpProductStore::OnJewelPurchase});
    row->SetJewelItem(1, secondCid, {this, &PopUpProductStore::OnJewelPurchase});
    // Returned so that the caller can add a button to the row.
    return row;
}

// Goes one way: nothing here brings the short view back.
void PopUpProductStore::OnClickMore() {
    productsGroup->SetActive(false);
    allProductsContainer->SetActive(true);
    isClickMore = true;
}

void PopUpProductStore::OnJewelPurchase(const std::string& productID, int jewelCount) {
    Sell(productID, Enum_PurchaseType::cash, jewelCount, {},
         PurchasedEvent(productID, "Regular Coin Pack", jewelCount));
}

void PopUpProductStore::OnPackagePurchase(const std::string& productID, const PackageShopInfo& shopInfo) {
    Sell(productID, Enum_PurchaseType::package, shopInfo.cash, shopInfo,
         PurchasedEvent(productID, "Bundle Pack", shopInfo.cash));
}

std::function<void()> PopUpProductStore::PurchasedEvent(const std::string& productID, const char* productType,
                                                        int jewels) const {
    // Read when the purchase starts, so opening the full view before the event is sent does not
    // change the answer.
    const char* strIsClickMore = isClickMore ? "YES" : "NO";
    // Copies the id but keeps productType as a pointer, so callers must pass text that outlives
    // the purchase, as the two literals above do.
    return
        [=] { AppEventManager::AppEvent_JEWEL_PURCHASED_M(productID, productType, jewels, strIsClickMore); };
}

SOLVANTA_COMPONENT(PopUpProductStore);

}  // namespace solvanta
