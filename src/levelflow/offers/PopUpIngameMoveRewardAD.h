// Offers three extra moves for a rewarded ad. Whoever opened it hands the moves out when it has closed.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class UIGoalItem;

class PopUpIngameMoveRewardAD : public PopUpForIngame {
public:
    bool isAdded = false;

    void Bind(Binder& bind) override;
    void AddByAD();

private:
    void OnEnable() override;
    void RewardADResult(bool isRewarded);

    Ref<UIGoalItem> uiGoals;
};

}  // namespace solvanta
