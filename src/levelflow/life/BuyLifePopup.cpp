/*
 * Sells a refill of lives for jewels or an ad while a routine redraws the count and the wait once
 * a second. The routine and the raised top bar both begin in PlayPopupInAnimation and end in
 * OnPopupClosed. A jewel purchase also runs the action stored by the opener; an ad view or the
 * close button does not.
 */
#include "levelflow/life/BuyLifePopup.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/LifeOffer.h"
#include "levelflow/life/LifeSystem.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "services/analytics/AppEventForAppsFlyer.h"
#include "services/analytics/AppEventManager.h"
#include "shop/ads/PopupRewardADWait.h"
#include "shop/purchase/PaymentManager.h"

namespace solvanta {

void BuyLifePopup::Bind(Binder& bind) {
    SimplePopup::Bind(bind);
    adButtons.Bind(bind);
    bind.Field("lifeCount", lifeCount);
    bind.Field("remainTimeToGetNextLife", remainTimeToGetNextLife);
    bind.Field("txtPrice", txtPrice);
    bind.Handler("OnBuyButton", &BuyLifePopup::OnBuyButton);
    bind.Handler("ShowRewardAD", &BuyLifePopup::ShowRewardAD);
    bind.Handler("OnCloseButton", &BuyLifePopup::OnCloseButton);
}

void BuyLifePopup::PopupCreated() {
    SimplePopup::PopupCreated();
    // The inherited handler goes first, so that a tap on close runs only OnCloseButton, with its
    // cross promotion.
    RemoveCloseButtonEvent();
    RegisterCloseButtonEvent({this, &BuyLifePopup::OnCloseButton});
    txtPrice->SetNumber(Price);
}

void BuyLifePopup::PlayPopupInAnimation() {
    UITopUIGroupInfo::TopUI_UpFront();
    SimplePopup::PlayPopupInAnimation();
    // The check keeps a repeated animation from starting a second loop beside the first.
    if (!timer.IsRunning()) timer = StartRoutine(CoTimer());
    adButtons.CheckNetworkForAd();
}

// Has no end of its own; OnPopupClosed stops it through the timer handle.
Routine BuyLifePopup::CoTimer() {
    while (true) {
        const Ref<LifeSystem> lives = LifeSystem::Instance();
        remainTimeToGetNextLife->SetText("+1 in " + GlobalFunctions::GetTimeString(lives->LifeRemainSec()));
        lifeCount->SetNumber(lives->CurrentLifeCount());
        co_await Seconds(1);
    }
}

void BuyLifePopup::OnBuyButton() {
    if (!PaymentManager::CheckJewel(Price)) return;
    UILoadingBlocker::Instance()->ShowLoadingBlocker();

    // The popup may be gone when the answer comes. Unblocking the screen, the analytics, the lives
    // and the top bar therefore come before the check and do not use the popup; only the closing
    // and the opener's action need it.
    const auto deliver = [popup = Ref(this)](bool) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        AppEventManager::AppEvent_JEWEL_CONSUMED(Enum_JewelUseType::Buy5Life, Price);
        LifeOffer::Refill();
        UILobbyMain::UpdateTopUIInfo();
        if (!popup) return;
        popup->CloseWhenCurrent();  // First, since the action may open another popup.
        popup->OnPopupClosedAction();
    };
    NetworkMessageFunctions::Net_UseJewel(Enum_JewelUseType::Buy5Life, Price, Always(deliver));
}

void BuyLifePopup::ShowRewardAD() {
    if (RewardedAd::IsLimited(SPEC_AD_ID::LIFE_ZERO)) return;
    myLog.Log(RewardedAd::RequestLine);
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::Life_Popup, {this, &BuyLifePopup::RewardADResult});
}

// Without a reward the popup stays open, so the player can try again or pay with jewels.
void BuyLifePopup::RewardADResult(bool isRewarded) {
    if (!isRewarded) return myLog.LogError(RewardedAd::NotRewardedLine);
    // The view is counted against LIFE_ZERO, the same id whose limit ShowRewardAD checks before it
    // asks for an ad.
    RewardedAd::CountView(TO_SERVER_LOG_ADID::ADD_LIFE_5, SPEC_AD_ID::LIFE_ZERO);
    LifeOffer::Refill();
    CloseWhenCurrent();
}

void BuyLifePopup::OnCloseButton() {
    if (TW_CrossPromotionBase::IsReady(CrossPromotionType::LifeZero)) {
        AppEventForAppsFlyer::SendCrossPromotionEvent("af_Life0_Popup");
        TW_CrossPromotionBase::ShowPopup();
    }
    Close();
}

void BuyLifePopup::OnPopupClosed() {
    UITopUIGroupInfo::TopUI_Restore();
    SimplePopup::OnPopupClosed();
    timer.Stop();
}

SOLVANTA_COMPONENT(BuyLifePopup);

}  // namespace solvanta
