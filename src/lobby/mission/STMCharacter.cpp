/*
 * Shows the step of the current level with a live countdown. CheckSTMState does all the work and
 * can be called again at any time; the listener it adds goes away in OnDisable.
 */
#include "lobby/mission/STMCharacter.h"

#include "data/DataManager.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "lobby/mission/MissionState.h"

namespace solvanta {

using DefineValues::STM_TIMER;

void STMCharacter::Bind(Binder& bind) {
    STMProgressView::Bind(bind);
    bind.Field("txtTimer", txtTimer);
    bind.Handler("ClickSTMInfo", &STMCharacter::ClickSTMInfo);
}

bool STMCharacter::CheckSTMState() {
    if (!IsMissionRunning()) return false;

    SetCurrentSTMStep(DataManager::UserInfo().GetCurrentGameLevel());
    SetUI();
    AddTimer();
    return true;
}

void STMCharacter::AddTimer() {
    // Keeps a repeated CheckSTMState from registering a second listener.
    RemoveTimer();
    TimeManager::AddTickListener(STM_TIMER, {this, &STMCharacter::Tick});
    // Fills the text without waiting for a tick.
    Tick(TimeManager::getRemainTime(STM_TIMER));
}

void STMCharacter::RemoveTimer() {
    TimeManager::RemoveTickListener(STM_TIMER, {this, &STMCharacter::Tick});
}

void STMCharacter::Tick(float time) {
    const int seconds = static_cast<int>(time);
    txtTimer->SetText(TimeManager::parseDayHourMinSec(seconds, true));
    // Tested on whole seconds, so the widget hides once less than one is left.
    if (seconds <= 0) Self().SetActive(false);
}

void STMCharacter::ClickSTMInfo() {
    PopupManager::ShowPopup(Popups().PopupSTMInfo);
}

SOLVANTA_COMPONENT(STMCharacter);

}  // namespace solvanta
