/*
 * Holds the store ids of the products and converts between them and the game's enums. Each list
 * belongs to one enum and is read by position, counted from the enum's first value, so both must
 * be changed together and in the same order. AllProductIds joins the lists for the store
 * connection, and PurchaseTypeOf works back from an id to the kind of purchase.
 */
#include "shop/purchase/ProductLists.h"

#include <algorithm>

#include "services/core/EnumName.h"

namespace solvanta {
namespace {

using Names = std::initializer_list<const char*>;

constexpr Names Jewels = {"zq_jewel_110_new", "zq_jewel_300_new", "zq_jewel_700",
                          "zq_jewel_1500",    "zq_jewel_3000",    "zq_jewel_4500"};
// Belongs to EnumPackageProductList, whose values start at 0, so ProductId passes no first value
// for it.
constexpr Names SingleOffers = {"zq_starter_pack", "zq_special_499", "zq_piggy_bank_400", "zq_piggy_bank_500",
                                "zq_piggy_bank_800"};
constexpr Names Packages = {"zq_package_jewel_110",  "zq_package_jewel_300",  "zq_package_jewel_700",
                            "zq_package_jewel_1500", "zq_package_jewel_3000", "zq_package_jewel_4500"};
constexpr Names SpecialOffers = {"zq_specialoffer_price_199",  "zq_specialoffer_price_499",
                                 "zq_specialoffer_price_999",  "zq_specialoffer_price_1999",
                                 "zq_specialoffer_price_3499", "zq_specialoffer_price_4999"};
constexpr Names SaleItems = {"zq_black_tier1_99",  "zq_black_tier1_199", "zq_black_tier2_299",
                             "zq_black_tier2_499", "zq_black_tier3_399", "zq_black_tier3_699",
                             "zq_black_tier4_599", "zq_black_tier4_999", "zq_black_tier5_1499",
                             "zq_black_tier5_2999"};

}  // namespace

std::string ProductId(EnumProductList product) {
    // The first value is 7, so it is subtracted to find the name: zq_jewel_700 is 9, and 9 - 7 = 2
    // picks the third entry.
    return EnumName(product, Jewels, "", EnumProductList::zq_jewel_110_new);
}

std::string ProductId(EnumPackageProductList product) {
    return EnumName(product, SingleOffers);
}

std::string ProductId(EnumPackageBundleProductList product) {
    // Counted from 10: the value 12 picks index 2, "zq_package_jewel_700".
    return EnumName(product, Packages, "", EnumPackageBundleProductList::zq_package_jewel_110);
}

std::string ProductId(EnumPackageSPOProductList product) {
    return EnumName(product, SpecialOffers, "", EnumPackageSPOProductList::zq_specialoffer_price_199);
}

std::string ProductId(EnumPackageSaleProductList product) {
    return EnumName(product, SaleItems, "", EnumPackageSaleProductList::zq_black_tier1_99);
}

std::vector<std::string> AllProductIds() {
    std::vector<std::string> ids;
    // A list left out here would not be passed to the store when it connects, and its products
    // could then not be found by id.
    for (Names list : {Jewels, SingleOffers, Packages, SpecialOffers, SaleItems})
        ids.insert(ids.end(), list.begin(), list.end());
    return ids;
}

Enum_PurchaseType PurchaseTypeOf(std::string_view productId) {
    const auto isIn = [&](Names list) {
        return std::find(list.begin(), list.end(), productId) != list.end();
    };
    // Only two lists are searched, and package is what remains: "zq_piggy_bank_400" and the sale
    // items are packages, and so is an id found in no list.
    if (isIn(Jewels)) return Enum_PurchaseType::cash;
    return isIn(SpecialOffers) ? Enum_PurchaseType::spo : Enum_PurchaseType::package;
}

}  // namespace solvanta
