// The player record: on top of the basics, the owned items, the payments and the box mission.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/player/MyItemInfo.h"
#include "data/player/UserBasicInfo.h"
#include "lobby/mission/STMData.h"
#include "platform/Clock.h"

namespace solvanta {

class UserInfo : public UserBasicInfo {
public:
    std::vector<MyItemInfo> myItemList;
    int pay_count = 0;
    std::vector<MyLifeInfo> myLifeList;
    STMData mySTMData;
    std::string reg_date;
    RECORD_FIELDS_AFTER(UserBasicInfo, myItemList, pay_count, myLifeList, mySTMData, reg_date)

    // Null, and a count of 0, for an item that is not in the list.
    MyItemInfo* GetMyItemInfo(int iid);
    int GetItemCount(int iid) const;

    // The item's entry, which is added when missing.
    MyItemInfo& Item(int iid);

    // Refuses an id that is not in the list: rewards also name goods that are no items.
    bool UpdateReward(int iid, int add);
    void UpdateItemCount(int iid, int change) { Item(iid).UpdateCount(change); }
    void SetItemCount(int iid, int total) { Item(iid).SetItemCount(total); }

    // The counts of the start boosters, and of the in-level items, in the order of their ids.
    void SetStartItemCount(std::span<const int> counts);
    void SetIngameItemCount(std::span<const int> counts);

    // Extends a booster's unlimited time, and its countdown.
    void AddUnlimitedItem(int iid, int seconds);
    int GetUnlimitedLifeFromServer() const;

    void AddPayCount() { ++pay_count; }
    int GetPayCount() const { return pay_count; }
    bool IsPaymentUser() const { return pay_count > 0; }

    void SetRegDate();
    platform::TimePoint GetRegDate() const { return reg_dateTime; }

    // Takes the record. Unless it ends clearly later than the one held, it is the same mission, and stays as
    // introduced as that one was.
    void SetSTMData(STMData data);
    void ResetSTMData() { mySTMData = {}; }
    STMData& GetSTMData() { return mySTMData; }
    int64_t GetSTMEndDate() const { return 0; }
    void UpdateSTMRemainTime() { mySTMData.UpdateRemainTime(); }
    int GetSTMRemainTime() const { return mySTMData.stmRemainTime; }

    // A level of 0 stands for the player's current one.
    int GetLeftLevelToEarnNextReward(int level = 0) const;
    bool IsLevelToGetSTMReward(int level = 0) const;
    int GetClearedSTMStep(int level = 0) const;
    bool IsAvailableToStartSTM(int level = 0) const;

    // The mission's state as analytics events name it.
    std::string GetStringSTMStep() const;

private:
    int LevelOrCurrent(int level) const { return level == 0 ? current_game_level : level; }
    void SetItemCounts(EnumRewardItem first, std::span<const int> counts);

    platform::TimePoint reg_dateTime = platform::TimePoint::max();
};

}  // namespace solvanta
