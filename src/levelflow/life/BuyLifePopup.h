// Sells a refill of lives for jewels or for an ad, and counts down to the next free one.
#pragma once

#include "framework/popup/SimplePopup.h"
#include "levelflow/RewardedAd.h"

namespace solvanta {

class Text;

class BuyLifePopup : public SimplePopup {
public:
    static constexpr int Price = 50;

    void Bind(Binder& bind) override;
    void PopupCreated() override;
    void PlayPopupInAnimation() override;
    void OnPopupClosed() override;

    void SetPopupClosedActionWhenPurchase(Action<> action) { OnPopupClosedAction = std::move(action); }
    void OnBuyButton();
    void ShowRewardAD();
    void OnCloseButton();

private:
    Routine CoTimer();
    void RewardADResult(bool isRewarded);

    Ref<Text> lifeCount;
    Ref<Text> remainTimeToGetNextLife;
    Ref<Text> txtPrice;
    AdButtons adButtons;
    Action<> OnPopupClosedAction;
    RoutineHandle timer;
};

}  // namespace solvanta
