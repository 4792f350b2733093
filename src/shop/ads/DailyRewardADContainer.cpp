#include "shop/ads/DailyRewardADContainer.h"

#include "data/DataManager.h"
#include "data/time/Now.h"

namespace solvanta {

void DailyRewardADContainer::InitData() {
    if (!ADInfo) return;
    watchedCount.Set(ADInfo->nowStep);
    ExpireDate = LocalNow() + std::chrono::seconds(ADInfo->remainTime);
}

bool DailyRewardADContainer::IsDailyRewardADAvailable() const {
    constexpr int LastLevelWithoutEvent = 7;
    return ExpireDate > LocalNow() && DataManager::MyInfo().GetCurrentGameLevel() > LastLevelWithoutEvent &&
           ADInfo && ADInfo->nowStep < MaxWatchCount;
}

void DailyRewardADContainer::OnWatchComplete() {
    if (watchedCount.Value() < MaxWatchCount) watchedCount.Set(watchedCount.Value() + 1);
}

}  // namespace solvanta
