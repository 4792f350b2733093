// The daily event in which each of a few watched ads pays a reward.
#pragma once

#include <optional>
#include <vector>

#include "data/ObservableInt.h"
#include "platform/Clock.h"
#include "platform/Record.h"

namespace solvanta {

struct DailyRewardItemInfo {
    int step = 0;
    int iid = 0;
    int cnt = 0;  // Seconds for time-based goods.
    RECORD_FIELDS(step, iid, cnt)
};

struct ADInfoData {
    int nowStep = 0;  // Ads watched today, as of the login.
    std::vector<DailyRewardItemInfo> rewardInfo;
    int remainTime = 0;
    RECORD_FIELDS(nowStep, rewardInfo, remainTime)
};

struct DailyRewardADContainer {
    static constexpr int MaxWatchCount = 3;

    int code = 0;
    std::optional<ADInfoData> ADInfo;
    ObservableInt watchedCount;
    RECORD_FIELDS(code, ADInfo, watchedCount)

    // In local time. Only a login sets it, so an offline run has no event.
    platform::TimePoint ExpireDate{};

    void InitData();
    bool IsDailyRewardADAvailable() const;
    void OnWatchComplete();
};

}  // namespace solvanta
