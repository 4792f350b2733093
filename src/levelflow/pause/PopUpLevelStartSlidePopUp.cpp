/*
 * Slides the goals popup in from below, holds it for a while and closes it, unless the player
 * first asks for a free booster by watching an ad. Taps and the close timer end in the same
 * handler, which useBoost disables. Once an ad has been asked for, this class therefore closes the
 * popup only on the ad's result or on the offline refusal.
 */
#include "levelflow/pause/PopUpLevelStartSlidePopUp.h"

#include "engine/assets/Binder.h"
#include "engine/core/Random.h"
#include "level/IngameDataStorage.h"
#include "levelflow/RewardedAd.h"
#include "levelflow/goals/UIGoalItem.h"
#include "shop/ads/PopupRewardADWait.h"

namespace solvanta {
namespace {

constexpr float ShowSeconds = 2.5f;

int GetRandomBoostIID() {
    constexpr int First = 5, Last = 7;
    // The upper bound is passed as Last + 1 so that Last itself can come up: the result is 5, 6 or
    // 7.
    return Random::Shared().Range(First, Last + 1);
}

}  // namespace

void PopUpLevelStartSlidePopUp::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("uiGoals", uiGoals);
    bind.Field("freeBoostRoot", freeBoostRoot);
    bind.Handler("ClickOnOtherArea", &PopUpLevelStartSlidePopUp::ClickOnOtherArea);
    bind.Handler("BoostByAD", &PopUpLevelStartSlidePopUp::BoostByAD);
}

void PopUpLevelStartSlidePopUp::OnCreate() {
    PopUpForIngame::OnCreate();
    uiGoals->LevelStart();
}

void PopUpLevelStartSlidePopUp::OnEnable() {
    useBoost = false;
    freeBoostRoot->SetActive(false);
}

void PopUpLevelStartSlidePopUp::PlayPopupInAnimation() {
    // A timer left from an earlier showing would cut this one short.
    closeTimer.Kill();
    EnableColliders();
    Self().position = {0, -(Self().Size().y / 2 + ScreenExtent.y)};
    inAnimation =
        tween::Move(Self(), {}, SlideSeconds).OnComplete({this, &PopUpLevelStartSlidePopUp::StartCloseTimer});
}

void PopUpLevelStartSlidePopUp::StartCloseTimer() {
    closeTimer = tween::After(ShowSeconds, {this, &PopUpLevelStartSlidePopUp::ClickOnOtherArea});
}

void PopUpLevelStartSlidePopUp::ClickOnOtherArea() {
    if (!useBoost) CloseWhenCurrent();
}

void PopUpLevelStartSlidePopUp::BoostByAD() {
    // Set before the ad, so that the timer running out meanwhile cannot close the popup under it.
    useBoost = true;
    if (RewardedAd::RefuseOffline()) return CloseWhenCurrent();
    PopupRewardADWait::ShowRewardAD(Enum_AD_Type::Booster_Slide,
                                    {this, &PopUpLevelStartSlidePopUp::RewardADResult});
}

void PopUpLevelStartSlidePopUp::RewardADResult(bool isRewarded) {
    if (isRewarded) IngameDataStorage::Instance()->UseStartItems.front() = GetRandomBoostIID();
    CloseWhenCurrent();
}

void PopUpLevelStartSlidePopUp::Close() {
    closeTimer.Kill();
    PopUpForIngame::Close();
}

SOLVANTA_COMPONENT(PopUpLevelStartSlidePopUp);

}  // namespace solvanta
