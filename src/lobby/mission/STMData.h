// The box mission, which the server calls the short mission: three goal levels to clear before time runs out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Record.h"
#include "shop/goods/EnumRewardItem.h"

namespace solvanta {

// What one step's box holds.
struct STMRewardInfo {
    int step = 0;        // Counted from 1.
    int level_term = 0;  // How many levels the step spans.
    int reward_1 = 0, reward_1_num = 0;
    int reward_2 = 0, reward_2_num = 0;
    int reward_3 = 0, reward_3_num = 0;
    int reward_4 = 0, reward_4_num = 0;
    int reward_5 = 0, reward_5_num = 0;
    RECORD_FIELDS(step, level_term, reward_1, reward_1_num, reward_2, reward_2_num, reward_3, reward_3_num,
                  reward_4, reward_4_num, reward_5, reward_5_num)

    std::array<GoodsLine, 5> Lines() const {
        return {{{reward_1, reward_1_num},
                 {reward_2, reward_2_num},
                 {reward_3, reward_3_num},
                 {reward_4, reward_4_num},
                 {reward_5, reward_5_num}}};
    }
};

struct STMRewardInfoWrapper {
    int code = 0;
    std::optional<STMRewardInfo> rewardInfo;
    RECORD_FIELDS(code, rewardInfo)
};

struct STMData {
    bool isLoaded = false;
    int code = 0;
    std::vector<int> stmGoalLevels;
    std::vector<int> stmClearLevels;
    int stmRemainTime = 0;
    int64_t stmEndDate = 0;
    bool isStarted = false;  // The mission has been introduced to the player.
    int clearedStep = 0;
    RECORD_FIELDS(isLoaded, code, stmGoalLevels, stmClearLevels, stmRemainTime, stmEndDate, isStarted,
                  clearedStep)

    // Granted, but not yet flown in the lobby.
    std::optional<STMRewardInfo> tempLastRewardInfo;

    // Works out the end from the remaining time, and the other way round.
    void SetEndDate();
    void UpdateRemainTime();

    int64_t GetEndDate() const { return stmEndDate; }
    bool GetIsStarted() const { return isStarted; }
    void SetIsStarted(bool started) { isStarted = started; }
    const std::optional<STMRewardInfo>& GetTempLastRewardInfo() const { return tempLastRewardInfo; }
    void SetTempLastRewardInfo(std::optional<STMRewardInfo> reward) { tempLastRewardInfo = reward; }
};

}  // namespace solvanta
