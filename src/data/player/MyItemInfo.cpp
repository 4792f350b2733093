/*
 * Moves an item's count and its observer by the same change, and measures unlimited time against
 * the current clock.
 */
#include "data/player/MyItemInfo.h"

#include "data/time/Now.h"

namespace solvanta {

void MyLifeInfo::UpdateCount(int change) {
    item_cnt += change;
    // Moves by the change instead of copying item_cnt, so the two may differ after SetItemCount.
    itemCountObserver.Set(itemCountObserver.Value() + change);
}

int64_t MyItemInfo::GetUnlimitedTimeLeft() const {
    return unlimitedItemEndDate - UnixNow();
}

}  // namespace solvanta
