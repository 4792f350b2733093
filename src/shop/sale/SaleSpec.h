// The sale event as the login reply describes it.
#pragma once

#include <string>
#include <vector>

#include "platform/Record.h"
#include "shop/goods/PackageContents.h"

namespace solvanta {

// One step of the sale. The free gift only uses pid and bundle_1_cnt, its coins.
struct ExposeList : PackageContents {
    int pid = 0;
    int package_type = 0;
    std::string name;
    int cash = 0;
    int unlock_level = 0;
    std::string discountrate_tag;
    RECORD_FIELDS(pid, package_type, name, cash, unlock_level, PACKAGE_CONTENTS_FIELDS, discountrate_tag)
};

// A step that has been taken.
struct PurchaseList {
    int pay_id = 0;
    RECORD_FIELDS(pay_id)
};

struct SaleSpec {
    int remain_time = 0;
    std::vector<ExposeList> expose_list;
    std::string expose_group;
    std::vector<PurchaseList> purchase_list;
    int expose_playcount = 0;
    std::string title_url;
    std::string bg_url;
    std::string icon_url;
    std::string illust_url;
    std::string tag_url;
    int unlock_level = 0;
    RECORD_FIELDS(remain_time, expose_list, expose_group, purchase_list, expose_playcount, title_url, bg_url,
                  icon_url, illust_url, tag_url, unlock_level)
};

}  // namespace solvanta
