/*
 * Shows one booster's lock, stock, choice and unlimited time, and mirrors the choice into the
 * global storage as a chosen, time-limited or party-time booster. Init rebuilds all of it on
 * enabling and again after the shop closes. While unlimited time runs, a tick listener keyed by
 * the booster's id keeps the display current and taps change nothing.
 */
#include "levelflow/boosters/UIBooster.h"

#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/boosters/PopUpBoosterShop.h"
#include "levelflow/streak/WinStreak.h"

namespace solvanta {

void UIBooster::Bind(Binder& bind) {
    bind.Field("iid", iid);
    bind.Field("PartyTimeStep", PartyTimeStep);
    bind.Field("goCount", goCount);
    bind.Field("txtCount", txtCount);
    bind.Field("goLock", goLock);
    bind.Field("goIconCheck", goIconCheck);
    bind.Field("limitTimeObject", limitTimeObject);
    bind.Field("txtTime", txtTime);
    bind.Handler("OnSelectBooster", &UIBooster::OnSelectBooster);
}

void UIBooster::Init() {
    // The order matters: TickLimitTime reads isLock, and it switches the choice on while unlimited
    // time runs, which a later SetUse(false) would undo.
    CheckLock();
    SetUse(false);  // Also forgets a choice made on a popup that was closed again.
    SetLimitTime();
    SetPartyTimeMode();
}

void UIBooster::OnDisable() {
    TimeManager::RemoveTickListener(ToString(iid), {this, &UIBooster::TickLimitTime});
}

int UIBooster::OwnedCount() const {
    return DataManager::MyInfo().GetItemCount(static_cast<int>(iid));
}

void UIBooster::CheckLock() {
    const ItemInfoDesc* item = DataManager::GameInfo().GetItemInfoDesc(static_cast<int>(iid));
    // An item without a description counts as locked. With an unlock_level of 10, level 9 is
    // locked and level 10 is open.
    isLock = !item || DataManager::UserInfo().GetCurrentGameLevel() < item->unlock_level;
    goLock->SetActive(isLock);
}

void UIBooster::SetUse(bool use) {
    isOn = use;
    goIconCheck->SetActive(use);
    // Only the label drops by one: with 3 owned, a chosen booster shows 2 while the stock stays at
    // 3.
    txtCount->SetNumber(OwnedCount() - (use ? 1 : 0));

    const auto storage = ZezuVirurGlobalDataStorage::Instance();
    use ? storage->AddBooster({iid}) : storage->RemoveBooster(iid);
}

void UIBooster::SetLimitTime() {
    const Action<float> tick{this, &UIBooster::TickLimitTime};
    // Init can run again without OnDisable in between, so the earlier listener is taken off before
    // one is added.
    TimeManager::RemoveTickListener(ToString(iid), tick);
    // Called directly once, so that the display is right before the first tick and canUseTimeLimit
    // is known to the next line.
    TickLimitTime(TimeManager::getRemainTime(ToString(iid)));
    if (canUseTimeLimit) TimeManager::AddTickListener(ToString(iid), tick);
}

void UIBooster::TickLimitTime(float time) {
    // The fraction is cut off, so 0.9 seconds left already counts as run out.
    const int seconds = static_cast<int>(time);
    const bool wasRunning = std::exchange(canUseTimeLimit, seconds > 0);
    txtTime->SetText(TimeManager::parseHourMinSec(seconds));
    limitTimeObject->SetActive(canUseTimeLimit);
    goCount->SetActive(!canUseTimeLimit && !isLock);

    const auto storage = ZezuVirurGlobalDataStorage::Instance();
    canUseTimeLimit ? storage->AddTimeLimitBooster({iid}) : storage->RemoveTimeLimitBooster(iid);
    // wasRunning catches the one tick on which the time ends, and clears the check mark then.
    // Later ticks skip this, so a choice the player makes afterwards stays.
    if (canUseTimeLimit || wasRunning) {
        isOn = canUseTimeLimit;
        goIconCheck->SetActive(isOn);
    }
}

void UIBooster::SetPartyTimeMode() {
    // The step itself counts: with a PartyTimeStep of 3, a streak at step 3 gets the booster and
    // one at step 2 does not.
    if (WinStreak::IsRunning() && WinStreak::Step() >= PartyTimeStep) {
        ZezuVirurGlobalDataStorage::Instance()->AddPartyTimeBooster({.iid = iid, .IsPartyTime = true});
    }
}

void UIBooster::OnSelectBooster() {
    Log::Info(std::string("선택한 부스터 ") + ToString(iid));
    if (canUseTimeLimit) return;
    if (isOn) {
        Log::Info("취소");
        SetUse(false);
    } else if (isLock) {
        Log::Info("Lock");
    } else if (OwnedCount() > 0) {
        Log::Info("사용");
        SetUse(true);
    } else {
        Log::Info("아이템 없음");
        OpenShop();
    }
}

void UIBooster::OpenShop() {
    Log::Info("구매 팝업");
    const auto shop = PopupManager::ShowPopup<PopUpBoosterShop>(Popups().PopUpBoosterShop);
    shop->SetIID(iid);
    shop->SetPopupClosedAction({this, &UIBooster::Init});
}

SOLVANTA_COMPONENT(UIBooster);

}  // namespace solvanta
