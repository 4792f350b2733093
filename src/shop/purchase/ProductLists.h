// The products on sale. A product's id in the store is its name here, and its value names its table row.
#pragma once

#include <string>
#include <vector>

#include "shop/purchase/Enum_PurchaseType.h"

namespace solvanta {

// By the cid of the jewel row.
enum class EnumProductList {
    zq_jewel_110_new = 7,
    zq_jewel_300_new,
    zq_jewel_700,
    zq_jewel_1500,
    zq_jewel_3000,
    zq_jewel_4500
};

enum class EnumPackageProductList {
    zq_starter_pack,
    zq_special_499,
    zq_piggy_bank_400,
    zq_piggy_bank_500,
    zq_piggy_bank_800
};

// By the pid of the package row.
enum class EnumPackageBundleProductList {
    zq_package_jewel_110 = 10,
    zq_package_jewel_300,
    zq_package_jewel_700,
    zq_package_jewel_1500,
    zq_package_jewel_3000,
    zq_package_jewel_4500
};

// By the pid of the special offer's row.
enum class EnumPackageSPOProductList {
    zq_specialoffer_price_199 = 1,
    zq_specialoffer_price_499,
    zq_specialoffer_price_999,
    zq_specialoffer_price_1999,
    zq_specialoffer_price_3499,
    zq_specialoffer_price_4999
};

enum class EnumPackageSaleProductList {
    zq_black_tier1_99 = 1,
    zq_black_tier1_199,
    zq_black_tier2_299,
    zq_black_tier2_499,
    zq_black_tier3_399,
    zq_black_tier3_699,
    zq_black_tier4_599,
    zq_black_tier4_999,
    zq_black_tier5_1499,
    zq_black_tier5_2999
};

// Empty for a value that is not in the list.
std::string ProductId(EnumProductList product);
std::string ProductId(EnumPackageProductList product);
std::string ProductId(EnumPackageBundleProductList product);
std::string ProductId(EnumPackageSPOProductList product);
std::string ProductId(EnumPackageSaleProductList product);

std::vector<std::string> AllProductIds();
Enum_PurchaseType PurchaseTypeOf(std::string_view productId);

}  // namespace solvanta
