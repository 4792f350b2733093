/*
 * Redraws the lives from LifeSystem in a loop and opens an offer when none is left. InitLifeTimer
 * has to run once before the widget does anything; after that, OnEnable restarts the loop each
 * time. ShowLives keeps no state and reads all values afresh.
 */
#include "levelflow/life/UILifeTimer.h"

#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/LifeOffer.h"
#include "levelflow/life/LifeSystem.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

// Twenty redraws a second, though the countdowns move once a second, so a spent or added life
// shows almost at once.
constexpr float RefreshSeconds = 0.05f;
// Has to agree with the maximum that LifeInfo enforces, or the full label would appear at the
// wrong count.
constexpr int FullLives = 5;

}  // namespace

void UILifeTimer::Bind(Binder& bind) {
    bind.Field("textLifeCount", textLifeCount);
    bind.Field("textTime", textTime);
    bind.Field("addLifeButtonObject", addLifeButtonObject);
    bind.Field("unlimitedIcon", unlimitedIcon);
    bind.Handler("OnAddLifeButton", &UILifeTimer::OnAddLifeButton);
}

void UILifeTimer::InitLifeTimer() {
    isStarted = true;
    if (!timer.IsRunning()) timer = StartRoutine(CoTimer());
}

void UILifeTimer::OnEnable() {
    if (!isStarted) return;
    // Stopped first, because InitLifeTimer starts no loop while the old handle still counts as
    // running.
    timer.Stop();
    InitLifeTimer();
}

Routine UILifeTimer::CoTimer() {
    while (true) {
        ShowLives();
        co_await Seconds(RefreshSeconds);
    }
}

void UILifeTimer::ShowLives() {
    const Ref<LifeSystem> lives = LifeSystem::Instance();
    const int count = lives->CurrentLifeCount();
    const bool isUnlimited = lives->UnlimitedLifeTimeLeft() > 0;

    unlimitedIcon->SetActive(isUnlimited);
    textLifeCount->Self().SetActive(!isUnlimited);
    textLifeCount->SetNumber(count);
    // The button needs both conditions: with unlimited time a player can start a level even at
    // zero lives.
    addLifeButtonObject->SetActive(!isUnlimited && count <= 0);
    if (isUnlimited) {
        textTime->SetText(GlobalFunctions::GetTimeString(lives->UnlimitedLifeTimeLeft()));
    } else if (count >= FullLives) {
        textTime->SetText(LocalizationText::GetText("Life_UI_Full"));
    } else {
        textTime->SetText(GlobalFunctions::GetTimeString(lives->LifeRemainSec()));
    }
}

void UILifeTimer::OnAddLifeButton() {
    if (LifeSystem::Instance()->CurrentLifeCount() > 0) return;
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Life);

    LifeOffer::Open({.showAfterActiveIsClosed = true});
}

SOLVANTA_COMPONENT(UILifeTimer);

}  // namespace solvanta
