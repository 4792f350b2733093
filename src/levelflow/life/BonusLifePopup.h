// The first offer to a player without lives: a free refill, once, or one for an ad.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class BonusLifePopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void OnClaimButton();
    void OnADRewardButton();

private:
    void OnCreate() override;
    void RewardADResult(bool isRewarded);

    Ref<Object> claimButton;
};

}  // namespace solvanta
