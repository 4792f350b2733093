// The goods of a store package, a special offer or a sale step.
#pragma once

#include <array>

#include "shop/goods/EnumRewardItem.h"

namespace solvanta {

struct PackageContents {
    int bundle_1_id = 0, bundle_1_cnt = 0;
    int bundle_2_id = 0, bundle_2_cnt = 0;
    int bundle_3_id = 0, bundle_3_cnt = 0;
    int bundle_4_id = 0, bundle_4_cnt = 0;
    int bundle_5_id = 0, bundle_5_cnt = 0;
    int bundle_6_id = 0, bundle_6_cnt = 0;
    int bundle_7_id = 0, bundle_7_cnt = 0;
    int bundle_8_id = 0, bundle_8_cnt = 0;

    // The last two pairs travel with the record but are neither shown nor credited.
    std::array<GoodsLine, 6> Lines() const {
        return {{{bundle_1_id, bundle_1_cnt},
                 {bundle_2_id, bundle_2_cnt},
                 {bundle_3_id, bundle_3_cnt},
                 {bundle_4_id, bundle_4_cnt},
                 {bundle_5_id, bundle_5_cnt},
                 {bundle_6_id, bundle_6_cnt}}};
    }
};

// The pairs stand in the middle of their records, so each record names them in its own field list.
#define PACKAGE_CONTENTS_FIELDS                                                                        \
    bundle_1_id, bundle_1_cnt, bundle_2_id, bundle_2_cnt, bundle_3_id, bundle_3_cnt, bundle_4_id,      \
        bundle_4_cnt, bundle_5_id, bundle_5_cnt, bundle_6_id, bundle_6_cnt, bundle_7_id, bundle_7_cnt, \
        bundle_8_id, bundle_8_cnt

}  // namespace solvanta
