// Shows the goals for a moment as the level begins. A tap anywhere sends it away.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class UIGoalItem;

class PopUpLevelStartSlidePopUp : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void PlayPopupInAnimation() override;
    void Close() override;

    void ClickOnOtherArea();
    void BoostByAD();

private:
    void OnCreate() override;
    void OnEnable() override;
    void StartCloseTimer();
    void RewardADResult(bool isRewarded);

    Ref<UIGoalItem> uiGoals;
    Ref<Object> freeBoostRoot;
    Tween closeTimer;
    bool useBoost = false;
};

}  // namespace solvanta
