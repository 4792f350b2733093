/*
 * Fills a package card and answers which pids are packages and what they are called.
 * SetPackageItem first asks IsOnSale, and what follows depends on that: the name is in range and
 * the row exists.
 */
#include "shop/store/PackageItem.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "shop/goods/PackageView.h"
#include "shop/purchase/ProductLists.h"

namespace solvanta {

namespace {

// In pid order, from 10 for the first name to 15 for the last.
constexpr const char* PackageNames[PackageItem::ProductCount] = {"Novice Designer",   "Aspiring Decorator",
                                                                 "Talented Designer", "Expert Decorator",
                                                                 "Veteran Planner",   "Master Architect"};

const PackageShopInfo* PackageRow(int pid) {
    return DataManager::GameInfo().shopInfo.GetPackageShopInfo(pid);
}

// The tags belong to two fixed products and do not come from the catalogue.
Enum_ItemTag TagOf(EnumPackageBundleProductList product) {
    switch (product) {
        case EnumPackageBundleProductList::zq_package_jewel_700: return Enum_ItemTag::Most;
        case EnumPackageBundleProductList::zq_package_jewel_4500: return Enum_ItemTag::Best;
        default: return Enum_ItemTag::None;
    }
}

}  // namespace

bool PackageItem::IsOnSale(int pid) {
    return !GetProductName(pid).empty() && PackageRow(pid);
}

std::string_view PackageItem::GetProductName(int pid) {
    // The range is tested before the table is read: pid 12 gives the third name, pid 16 an empty
    // one, which IsOnSale takes as no package.
    return pid >= FirstPid && pid < FirstPid + ProductCount ? PackageNames[pid - FirstPid] : "";
}

void PackageItem::Bind(Binder& bind) {
    StoreCard::Bind(bind);
    bind.Field("detail", detail);
}

void PackageItem::SetPackageItem(int pid, PurchaseHandler onClickPurchase) {
    if (!IsOnSale(pid)) return Self().SetActive(false);

    const auto product = static_cast<EnumPackageBundleProductList>(pid);
    const std::string productID = ProductId(product);
    // Copied so that the purchase handler, which runs at a later tap, has a row of its own.
    const PackageShopInfo row = *PackageRow(pid);
    SetProduct(productID, pid - FirstPid, GetProductName(pid),
               {this, [=] { onClickPurchase(productID, row); }});
    detail->Show(row.cash, row);
    SetTag(TagOf(product));
}

SOLVANTA_COMPONENT(PackageItem);

}  // namespace solvanta
