// Offers one item for a rewarded ad.
#pragma once

#include "levelflow/PopUpForIngame.h"
#include "levelflow/items/ItemIcons.h"

namespace solvanta {

class PopUpIngameItemRewardAD : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void SetData(int iid);
    void BoostByAD();

private:
    void RewardADResult(bool isRewarded);

    ItemIcons icons;
    int itemID = 0;
};

}  // namespace solvanta
