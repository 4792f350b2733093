#include "shop/ads/DailyRewardView.h"

#include <fmt/format.h>

#include "data/state/RewardItemSpecDataStorage.h"
#include "engine/Prelude.h"
#include "shop/ads/DailyRewardADContainer.h"

namespace solvanta {

void DailyRewardView::Bind(Binder& bind) {
    bind.Field("iconReward", iconReward);
    bind.Field("txtAmount", txtAmount);
    bind.Field("iconUnlimited", iconUnlimited);
}

void DailyRewardView::Show(const DailyRewardItemInfo& reward) {
    constexpr int SecondsPerMinute = 60;
    const RewardItemSpec spec =
        RewardItemSpecDataStorage::Instance()->GetSpec(reward.iid).value_or(RewardItemSpec{});
    iconReward->sprite = spec.iconName;
    iconUnlimited->SetActive(spec.isTimeBase);
    txtAmount->SetText(spec.isTimeBase ? fmt::format("{0} min", reward.cnt / SecondsPerMinute)
                                       : fmt::format("x{0}", reward.cnt));
}

SOLVANTA_COMPONENT(DailyRewardView);

}  // namespace solvanta
