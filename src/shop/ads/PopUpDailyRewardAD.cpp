/*
 * Runs the daily ad offer from tap to reward. A tap waits out its burst, passes the network check
 * and requests an ad; a watched ad is reported to the server, and only a successful answer opens
 * the result popup. IsAdShowing is held along that path, to block a second request and to keep the
 * countdown from closing the popup meanwhile. The request and response steps are static and carry
 * a Ref, as the popup may be gone by then.
 */
#include "shop/ads/PopUpDailyRewardAD.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/time/Now.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/TimeUtil.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "shop/ads/DailyRewardView.h"
#include "shop/ads/PopUpDailyADRewardResult.h"

namespace solvanta {

void PopUpDailyRewardAD::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Field("txtRemainTime", txtRemainTime);
    bind.Field("rewards", rewards);
    bind.Field("iconChecks", iconChecks);
    bind.Field("iconJewel", iconJewel);
    bind.Field("iconWild", iconWild);
    bind.Handler("OnTapAD", &PopUpDailyRewardAD::OnTapAD);
}

void PopUpDailyRewardAD::Start() {
    if (auto& event = DataManager::UserInfo().ev_dailyADInfo) {
        event->watchedCount.Subscribe({this, &PopUpDailyRewardAD::SetWatchState});
        SetRewardData(*event);
    }
    AddRemainTimer();
}

void PopUpDailyRewardAD::AddRemainTimer() {
    // The timer is stored before the first tick, since OnTick kills it when the offer is already
    // over.
    remainTimer = tween::Every(1, {this, &PopUpDailyRewardAD::OnTick});
    OnTick();
}

void PopUpDailyRewardAD::SetRewardData(const DailyRewardADContainer& event) {
    expireDate = event.ExpireDate;
    // Without ADInfo the list is empty, which hides every reward view.
    const std::vector<DailyRewardItemInfo> rows = event.ADInfo.value_or(ADInfoData{}).rewardInfo;
    for (size_t i = 0; i < rewards.size(); ++i) {
        rewards[i]->Self().SetActive(i < rows.size());
        if (i < rows.size()) rewards[i]->Show(rows[i]);
    }

    constexpr size_t Last = DailyRewardADContainer::MaxWatchCount - 1;
    // The badge needs a row for the last view; with a shorter list neither is switched on.
    if (rows.size() <= Last) return;
    const bool endsInJewels = static_cast<EnumRewardItem>(rows[Last].iid) == EnumRewardItem::Jewel;
    (endsInJewels ? iconJewel : iconWild)->SetActive(true);
}

void PopUpDailyRewardAD::SetWatchState(int watchCount) {
    for (int i = 0; i < std::ssize(iconChecks); ++i) iconChecks[i]->SetActive(i < watchCount);
}

void PopUpDailyRewardAD::OnTick() {
    const std::chrono::duration<double> left = expireDate - LocalNow();
    const bool isOver = left.count() <= 0;
    // The timer goes on ticking, so an expired popup closes on the first tick after the ad path
    // has ended.
    if (isOver && IsAdShowing) return;

    txtRemainTime->SetText(TimeUtil::To_DayTimeString(left));
    if (!isOver) return;
    remainTimer.Kill();
    CloseWhenCurrent();
}

void PopUpDailyRewardAD::OnTapAD() {
    // Each tap restarts the count: with taps at frames 10 and 13, the first wait is dropped and
    // one click comes at frame 18.
    pendingClick.Stop();
    pendingClick = StartRoutine(ClickAfterBurst());
}

Routine PopUpDailyRewardAD::ClickAfterBurst() {
    for (int frame = 0; frame < TapBurstFrames; ++frame) co_await NextFrame();
    OnClickAD();
}

void PopUpDailyRewardAD::OnClickAD() {
    if (NetworkMessageFunctions::CheckNetworkStatusAndAlert()) ShowAD();
}

void PopUpDailyRewardAD::ShowAD() {
    // Sets the flag and tests its old value in one step. It is cleared when the ad goes unwatched
    // or the server has answered.
    if (std::exchange(IsAdShowing, true)) return;

    GoogleMobileAdsManager::Instance()->RewardADRequest(Enum_AD_Type::Daily_Reward,
                                                        Always([popup = Ref(this)](bool watched) {
                                                            if (watched) return RequestReward(popup);
                                                            if (popup) popup->IsAdShowing = false;
                                                        }));
}

void PopUpDailyRewardAD::RequestReward(Ref<PopUpDailyRewardAD> popup) {
    UILoadingBlocker::Instance()->ShowLoadingBlocker();
    NetworkMessageFunctions::Net_ADView(TO_SERVER_LOG_ADID::DAILY_REWARD, Always([popup](bool isSuccess) {
                                            OnResponseReward(popup, isSuccess);
                                        }));
}

void PopUpDailyRewardAD::OnResponseReward(Ref<PopUpDailyRewardAD> popup, bool isSuccess) {
    if (popup) popup->IsAdShowing = false;
    // Comes before the early return, so a failed request also removes the blocker.
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    auto& event = DataManager::UserInfo().ev_dailyADInfo;
    if (!isSuccess || !event) return;

    // The views already counted give the zero-based row of the one just watched: after two views,
    // the third pays row 2. It is read before OnWatchComplete moves the event on.
    const int watchedBefore = event->watchedCount.Value();
    if (popup && watchedBefore + 1 >= DailyRewardADContainer::MaxWatchCount) popup->CloseWhenCurrent();
    PopupManager::ShowPopup<PopUpDailyADRewardResult>(Popups().PopUpDailyRewardADResult)
        ->SetRewardIndex(watchedBefore);
    event->OnWatchComplete();
}

SOLVANTA_COMPONENT(PopUpDailyRewardAD);

}  // namespace solvanta
