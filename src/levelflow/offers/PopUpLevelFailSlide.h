// Offers a bundle of extra moves for jewels. Whoever opened it hands the moves out when it has closed.
#pragma once

#include "levelflow/PopUpForIngame.h"
#include "levelflow/offers/MovePhaseRewards.h"

namespace solvanta {

class Text;
class UIGoalItem;

class PopUpLevelFailSlide : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void BuyBundleMove();

    bool IsBuy() const { return isBought; }
    const MovePhaseRewardListData& RewardData() const { return movePhaseReward->GetCurrendRewards(); }

private:
    void OnCreate() override;
    void Start() override;
    void OnBuySuccess();

    Ref<UIGoalItem> uiGoals;
    Ref<MovePhaseRewards> movePhaseReward;
    Ref<Button> btnBuy;
    Ref<Text> txtPrice;
    int nextClickFrame = 0;
    bool isBought = false;
};

// The same offer once more, with the win streak at stake in place of the goals.
class PopUpPartyTimeBuyMove : public PopUpLevelFailSlide {};

}  // namespace solvanta
