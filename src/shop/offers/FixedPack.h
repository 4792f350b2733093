// The packs whose contents are built into the game. Their store products only carry the price.
#pragma once

#include "shop/goods/PackageContents.h"
#include "shop/purchase/ProductLists.h"

namespace solvanta {

struct FixedPack {
    EnumPackageProductList product;
    int jewels;
    int punchGuns;
    int unlimitedLifeSeconds;

    PackageContents Goods() const {
        return {.bundle_1_id = static_cast<int>(EnumRewardItem::Tap_any_item_to_remove_it),
                .bundle_1_cnt = punchGuns,
                .bundle_2_id = static_cast<int>(EnumRewardItem::Unlimit_Life_3600),
                .bundle_2_cnt = unlimitedLifeSeconds};
    }
};

inline constexpr FixedPack StarterPack{EnumPackageProductList::zq_starter_pack, 100, 2, 3600};
inline constexpr FixedPack SeasonalPack{EnumPackageProductList::zq_special_499, 300, 3, 3 * 3600};

}  // namespace solvanta
