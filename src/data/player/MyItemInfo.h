// How many of one item the player owns.
#pragma once

#include <cstdint>

#include "data/ObservableInt.h"
#include "platform/Record.h"

namespace solvanta {

// A grant of lives by the server. Its expire_remain_time is seconds of unlimited lives.
struct MyLifeInfo {
    int iid = 0;
    int item_cnt = 0;
    int expire_remain_time = 0;
    ObservableInt itemCountObserver;  // Only signals a change: read the count from ItemCount.
    RECORD_FIELDS(iid, item_cnt, expire_remain_time, itemCountObserver)

    int IID() const { return iid; }
    int ItemCount() const { return item_cnt; }
    int ExpireRemainTime() const { return expire_remain_time; }

    void UpdateCount(int change);

    // Tells no observer.
    void SetItemCount(int total) { item_cnt = total; }
};

struct MyItemInfo : MyLifeInfo {
    int64_t unlimitedItemEndDate = 0;  // Until then, using the item costs none.
    RECORD_FIELDS(iid, item_cnt, expire_remain_time, unlimitedItemEndDate, itemCountObserver)

    // Negative once the end has passed.
    int64_t GetUnlimitedTimeLeft() const;
};

}  // namespace solvanta
