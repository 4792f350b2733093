/*
 * Offers a refill of lives in two ways, by a direct claim or by a rewarded ad. The claim also sets
 * the saved mark that makes LifeOffer open BuyLifePopup from then on. The ad path leaves that mark
 * alone, so the bonus can still be claimed later.
 */
#include "levelflow/life/BonusLifePopup.h"

#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/RewardedAd.h"
#include "levelflow/life/LifeOffer.h"
#include "shop/ads/PopupRewardADWait.h"

namespace solvanta {

void BonusLifePopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("claimButton", claimButton);
    bind.Handler("OnClaimButton", &BonusLifePopup::OnClaimButton);
    bind.Handler("OnADRewardButton", &BonusLifePopup::OnADRewardButton);
}

void BonusLifePopup::OnCreate() {
    DefaultPopup::OnCreate();
    // Offline the ad is refused, so the claim button has to be there as the other way to get
    // lives.
    if (GlobalFunctions::IsOffline()) claimButton->SetActive(true);
}

void BonusLifePopup::OnClaimButton() {
    myLog.Log("Reward claim button");
    LifeOffer::Refill();
    LifeOffer::MarkBonusClaimed();
    Close();
}

void BonusLifePopup::OnADRewardButton() {
    if (RewardedAd::RefuseOffline()) return CloseWhenCurrent();
    myLog.Log(RewardedAd::RequestLine);
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::Life_Popup, {this, &BonusLifePopup::RewardADResult});
}

void BonusLifePopup::RewardADResult(bool isRewarded) {
    if (isRewarded) {
        NetworkMessageFunctions::Net_ADView(TO_SERVER_LOG_ADID::ADD_LIFE_5);
        LifeOffer::Refill();
    } else {
        myLog.LogError(RewardedAd::NotRewardedLine);
    }
    // Reached after a failed ad too, so the popup does not stay open for another try.
    CloseWhenCurrent();
}

SOLVANTA_COMPONENT(BonusLifePopup);

}  // namespace solvanta
