/*
 * Looks up catalogue rows by id and picks a line-up by average payment. GetProperSpecialOffer
 * chains the two: payment to line-up, line-up to the id in its pids, id to the offer, whose
 * unlock_level IsAvailableLevelToShowSPO then checks. The line-up pointers lead into the vectors,
 * so they must not be kept across a change to those tables.
 */
#include "shop/catalogue/ShopInfo.h"

#include "data/DataManager.h"
#include "data/Lookup.h"

namespace solvanta {
namespace {

template <class LineUp>
const LineUp* ChooseLineUp(const std::vector<LineUp>& rows, float averagePrice) {
    for (const LineUp& row : rows) {
        // Both ends count, so a price on a shared border takes the earlier row: with 0 to 5 and 5
        // to 10, a price of 5 gets the first.
        if (row.cond_from <= averagePrice && averagePrice <= row.cond_to) return &row;
    }
    // The last row also serves prices that fall in a gap or below the first range.
    return rows.empty() ? nullptr : &rows.back();
}

}  // namespace

const ShopItemInfo* ShopInfo::GetShopItemInfo(int iid) const {
    return FindRow(shopItemList, &ShopItemInfo::iid, iid);
}

const CashShopInfo* ShopInfo::GetCashShopInfo(int cid) const {
    return FindRow(shopCashList, &CashShopInfo::cid, cid);
}

const PackageShopInfo* ShopInfo::GetPackageShopInfo(int pid) const {
    return FindRow(shopPackageList, &PackageShopInfo::pid, pid);
}

const PackageSPOShopInfo* ShopInfo::GetPackageSPOShopInfo(int pid) const {
    return FindRow(shopPackageSPOList, &PackageSPOShopInfo::pid, pid);
}

const ShopLineUp* ShopInfo::GetProperShopLineUp(float avg_price) const {
    return ChooseLineUp(shopLineUp, avg_price);
}

const ShopSPOLineUp* ShopInfo::GetProperShopSPOLineUp(float avg_price) const {
    return ChooseLineUp(shopSPOLineUp, avg_price);
}

const PackageSPOShopInfo* ShopInfo::GetProperSpecialOffer(float avg_price) const {
    const ShopSPOLineUp* lineUp = GetProperShopSPOLineUp(avg_price);
    // An empty table and a pids that does not parse as a number both end in no offer.
    const std::optional<int> pid = lineUp ? ParseInt(lineUp->pids) : std::nullopt;
    return pid ? GetPackageSPOShopInfo(*pid) : nullptr;
}

bool ShopInfo::IsAvailableLevelToShowSPO() const {
    const UserInfo& player = DataManager::MyInfo();
    const PackageSPOShopInfo* offer = GetProperSpecialOffer(player.GetAvgPayPrice());
    return offer && player.GetCurrentGameLevel() >= offer->unlock_level;
}

}  // namespace solvanta
