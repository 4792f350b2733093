/*
 * Keeps the player's items, unlimited times, registration date and STM progress. Item rows are
 * found by iid, and callers differ in whether a missing row is an error or gets created. STM
 * questions are answered from the stored goal levels, which must be in rising order because the
 * searches stop at the first goal that is not below the level.
 */
#include "data/player/UserInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Lookup.h"
#include "data/player/BOOSTER_IID.h"
#include "data/state/DefineValues.h"
#include "data/time/Now.h"
#include "data/time/TimeManager.h"
#include "engine/core/Log.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {

MyItemInfo* UserInfo::GetMyItemInfo(int iid) {
    return FindRow(myItemList, &MyItemInfo::iid, iid);
}

int UserInfo::GetItemCount(int iid) const {
    const MyItemInfo* item = FindRow(myItemList, &MyItemInfo::iid, iid);
    return item ? item->ItemCount() : 0;
}

// Creates a missing row with count 0, so it always has a row to return, unlike GetMyItemInfo.
MyItemInfo& UserInfo::Item(int iid) {
    if (MyItemInfo* item = GetMyItemInfo(iid)) return *item;
    myItemList.emplace_back().iid = iid;
    return myItemList.back();
}

// Adds only to a row that exists; an unknown iid is logged and changes nothing.
bool UserInfo::UpdateReward(int iid, int add) {
    MyItemInfo* item = GetMyItemInfo(iid);
    if (!item) {
        Log::Error(fmt::format("UpdateReward failed : {}, {}", iid, add));
        return false;
    }
    item->UpdateCount(add);
    return true;
}

void UserInfo::SetStartItemCount(std::span<const int> counts) {
    SetItemCounts(EnumRewardItem::Rocket, counts);
}

void UserInfo::SetIngameItemCount(std::span<const int> counts) {
    SetItemCounts(EnumRewardItem::Tap_any_item_to_remove_it, counts);
}

// Counts go by position to consecutive iids: from a first iid of 6, the counts 2, 0, 1 set items
// 6, 7 and 8. The order of the list therefore matters.
void UserInfo::SetItemCounts(EnumRewardItem first, std::span<const int> counts) {
    int iid = static_cast<int>(first);
    for (const int count : counts) SetItemCount(iid++, count);
}

void UserInfo::AddUnlimitedItem(int iid, int seconds) {
    MyItemInfo& item = Item(iid);
    // Running time is extended, and expired time starts again from now. With an end of 1000 and 60
    // more seconds, the new end is 1060 at time 900 but 1260 at time 1200.
    item.unlimitedItemEndDate = std::max(item.unlimitedItemEndDate, UnixNow()) + seconds;
    if (const int64_t left = item.GetUnlimitedTimeLeft(); left > 0) {
        // The countdown is named after the booster, so the iid has to be one of BOOSTER_IID, 6 to
        // 8.
        TimeManager::Add(ToString(static_cast<BOOSTER_IID>(iid)), static_cast<float>(left));
    }
}

// Only the first grant in the list counts, and the result is in seconds.
int UserInfo::GetUnlimitedLifeFromServer() const {
    return myLifeList.empty() ? 0 : myLifeList.front().expire_remain_time;
}

void UserInfo::SetRegDate() {
    // Two spellings are tried in turn. If neither fits, reg_dateTime keeps its value and the log
    // says false.
    std::optional<platform::TimePoint> date = ParseDate(reg_date, "%Y-%m-%dT%H:%M:%S.000Z");
    if (!date) date = ParseDate(reg_date, "%Y-%m-%d %H:%M:%S");
    if (date) reg_dateTime = *date;
    Log::Info(fmt::format("RegDate Parse: {}", date.has_value()));
}

void UserInfo::SetSTMData(STMData data) {
    // Each report of one mission gives a slightly different end, as replies take time and clocks drift.
    constexpr int SameMissionSeconds = 100;
    // Has to run first, as the comparison below needs the new end date.
    data.SetEndDate();
    // An end at most 100 seconds later than the known one is taken as the same mission, so its
    // started state survives the new report. With a known end of 5000, an end of 5080 keeps the
    // state and 5200 brings its own.
    if (data.stmEndDate <= mySTMData.stmEndDate + SameMissionSeconds) data.isStarted = mySTMData.isStarted;
    mySTMData = std::move(data);
}

int UserInfo::GetLeftLevelToEarnNextReward(int level) const {
    level = LevelOrCurrent(level);
    for (const int goal : mySTMData.stmGoalLevels) {
        // Counts the goal level itself: at level 8 with a goal of 10, levels 8, 9 and 10 are left,
        // which gives 3. On the goal level the answer is 1, so 0 is free to mean that no goal
        // remains.
        if (goal >= level) return goal - level + 1;
    }
    return 0;
}

bool UserInfo::IsLevelToGetSTMReward(int level) const {
    return std::ranges::count(mySTMData.stmGoalLevels, LevelOrCurrent(level)) > 0;
}

int UserInfo::GetClearedSTMStep(int level) const {
    const std::vector<int>& goals = mySTMData.stmGoalLevels;
    // The distance to the first goal not below the level is the number of goals passed. With goals
    // 10, 20 and 30, level 20 gives 1, because 20 is still to be won, and level 31 gives 3.
    const auto next = std::ranges::find_if(goals, [&](int goal) { return goal >= LevelOrCurrent(level); });
    return static_cast<int>(next - goals.begin());
}

// Needs both the start level and a goal still ahead, so it is false once the last goal is passed.
bool UserInfo::IsAvailableToStartSTM(int level) const {
    return LevelOrCurrent(level) >= GameOptionInfo::Get().STMStartLevel &&
           GetLeftLevelToEarnNextReward(level) > 0;
}

std::string UserInfo::GetStringSTMStep() const {
    if (mySTMData.stmGoalLevels.empty() || TimeManager::getRemainTime(DefineValues::STM_TIMER) <= 0)
        return "OFF";
    constexpr const char* Steps[] = {"ON - 1st", "ON - 2nd", "ON - 3rd", "ON - Finished;"};
    // The limit keeps a mission with more goals inside the table, so STM_ALL_CLEAR_STEP must not
    // exceed 3, the last index.
    return Steps[std::min(GetClearedSTMStep(), DefineValues::STM_ALL_CLEAR_STEP)];
}

}  // namespace solvanta
