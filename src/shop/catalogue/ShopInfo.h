// The shop's catalogue, one of the server's game tables. Prices in money come from the store, not from here.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"
#include "shop/goods/PackageContents.h"

namespace solvanta {

// A jewel product.
struct CashShopInfo {
    int cid = 0;
    std::string name;
    int cash = 0;
    int price = 0;
    int tag = 0;
    int sale_rate = 0;
    RECORD_FIELDS(cid, name, cash, price, tag, sale_rate)
};

// The bundles in which an item is sold for jewels.
struct ShopItemInfo {
    int iid = 0;
    int bundle_1_cnt = 0, bundle_1_price = 0;
    int bundle_2_cnt = 0, bundle_2_price = 0;
    int bundle_3_cnt = 0, bundle_3_price = 0;
    RECORD_FIELDS(iid, bundle_1_cnt, bundle_1_price, bundle_2_cnt, bundle_2_price, bundle_3_cnt,
                  bundle_3_price)

    int UnitPrice() const { return bundle_1_cnt > 0 ? bundle_1_price / bundle_1_cnt : 0; }
};

struct PackageShopInfo : PackageContents {
    int pid = 0;
    int package_type = 0;
    std::string name;
    int cash = 0;
    int price = 0;
    int unlock_level = 0;
    int discountrate_tag = 0;
    RECORD_FIELDS(pid, package_type, name, cash, price, unlock_level, PACKAGE_CONTENTS_FIELDS,
                  discountrate_tag)
};

// A special offer.
struct PackageSPOShopInfo : PackageShopInfo {
    int pre_price = 0;
    RECORD_FIELDS(pid, package_type, name, cash, pre_price, price, unlock_level, PACKAGE_CONTENTS_FIELDS,
                  discountrate_tag)
};

// What the store shows to players whose average payment lies in a range. The ids are separated by commas.
struct ShopLineUp {
    int cid = 0;
    float cond_from = 0;
    float cond_to = 0;
    std::string cids;
    std::string pids;
    RECORD_FIELDS(cid, cond_from, cond_to, cids, pids)
};

struct ShopSPOLineUp {
    int cid = 0;
    float cond_from = 0;
    float cond_to = 0;
    std::string pids;  // A single id.
    RECORD_FIELDS(cid, cond_from, cond_to, pids)
};

struct ShopInfo {
    std::vector<CashShopInfo> shopCashList;
    std::vector<ShopItemInfo> shopItemList;
    std::vector<PackageShopInfo> shopPackageList;
    std::vector<ShopLineUp> shopLineUp;
    std::vector<ShopSPOLineUp> shopSPOLineUp;
    std::vector<PackageSPOShopInfo> shopPackageSPOList;
    RECORD_FIELDS(shopCashList, shopItemList, shopPackageList, shopLineUp, shopSPOLineUp, shopPackageSPOList)

    const ShopItemInfo* GetShopItemInfo(int iid) const;
    const CashShopInfo* GetCashShopInfo(int cid) const;
    const PackageShopInfo* GetPackageShopInfo(int pid) const;
    const PackageSPOShopInfo* GetPackageSPOShopInfo(int pid) const;

    // The first row whose range holds the price, else the last row; null for an empty table.
    const ShopLineUp* GetProperShopLineUp(float avg_price) const;
    const ShopSPOLineUp* GetProperShopSPOLineUp(float avg_price) const;

    // The special offer that the line-up for this average payment names, if there is one.
    const PackageSPOShopInfo* GetProperSpecialOffer(float avg_price) const;
    bool IsAvailableLevelToShowSPO() const;
};

}  // namespace solvanta
