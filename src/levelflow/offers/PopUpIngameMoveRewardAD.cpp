/*
 * Shows the open goals and offers an ad for extra moves. It gives out no moves itself: a rewarded
 * ad is counted and noted in isAdded, which the opener reads after the close.
 */
#include "levelflow/offers/PopUpIngameMoveRewardAD.h"

#include "engine/assets/Binder.h"
#include "levelflow/RewardedAd.h"
#include "levelflow/goals/UIGoalItem.h"
#include "shop/ads/PopupRewardADWait.h"

namespace solvanta {

void PopUpIngameMoveRewardAD::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("uiGoals", uiGoals);
    bind.Handler("AddByAD", &PopUpIngameMoveRewardAD::AddByAD);
}

void PopUpIngameMoveRewardAD::OnEnable() {
    // Cleared on each showing, so a reward from an earlier one is not paid out again.
    isAdded = false;
    uiGoals->LevelStart();
    uiGoals->UpdateDisplay();
}

void PopUpIngameMoveRewardAD::AddByAD() {
    if (RewardedAd::RefuseOffline()) return CloseWhenCurrent();
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::move3_Popup_Ingame,
                                    {this, &PopUpIngameMoveRewardAD::RewardADResult});
}

void PopUpIngameMoveRewardAD::RewardADResult(bool isRewarded) {
    if (isRewarded) {
        RewardedAd::CountView(TO_SERVER_LOG_ADID::ADD_3_MOVE, SPEC_AD_ID::LEVEL_FAIL_MOVE_3);
        // Set before the close below, so the flag is ready when the opener looks at it.
        isAdded = true;
    } else {
        myLog.LogError(RewardedAd::NotRewardedLine);
    }
    CloseWhenCurrent();
}

SOLVANTA_COMPONENT(PopUpIngameMoveRewardAD);

}  // namespace solvanta
