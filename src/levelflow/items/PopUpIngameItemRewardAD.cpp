/*
 * Shows one item and trades it for a rewarded ad. SetData must come first, as it sets the id that
 * is later delivered. BoostByAD closes at once if the ad is refused offline; otherwise
 * RewardADResult receives the outcome and closes the popup either way.
 */
#include "levelflow/items/PopUpIngameItemRewardAD.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/assets/Binder.h"
#include "levelflow/RewardedAd.h"
#include "shop/ads/PopupRewardADWait.h"

namespace solvanta {

void PopUpIngameItemRewardAD::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("icons", icons);
    bind.Handler("BoostByAD", &PopUpIngameItemRewardAD::BoostByAD);
}

void PopUpIngameItemRewardAD::SetData(int iid) {
    itemID = iid;
    ShowOnly(icons, iid);
}

void PopUpIngameItemRewardAD::BoostByAD() {
    if (RewardedAd::RefuseOffline()) return CloseWhenCurrent();
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::Item_Popup,
                                    {this, &PopUpIngameItemRewardAD::RewardADResult});
}

void PopUpIngameItemRewardAD::RewardADResult(bool isRewarded) {
    if (isRewarded) {
        // The id is copied, so the delivery does not depend on this popup, which may have closed
        // by then.
        const auto deliver = [iid = itemID](bool, int) { DataManager::MyInfo().UpdateItemCount(iid, 1); };
        NetworkMessageFunctions::Net_ADReward(itemID, 1, Always(deliver));
    } else {
        myLog.LogError(RewardedAd::NotRewardedLine);
    }
    CloseWhenCurrent();
}

SOLVANTA_COMPONENT(PopUpIngameItemRewardAD);

}  // namespace solvanta
