/*
 * Dresses the play button from the player's progress, the current level's data and the mission
 * clock. Start sets everything once; afterwards the frame follows arriving level data, and the
 * mission icon follows the STM_TIMER tick until time runs out or the button is disabled.
 */
#include "lobby/hud/UILobbyStartButton.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/time/TimeManager.h"
#include "engine/assets/Binder.h"
#include "lobby/mission/MissionState.h"

namespace solvanta {

using DefineValues::STM_TIMER;

void UILobbyStartButton::Bind(Binder& bind) {
    bind.Field("fxArrow", fxArrow);
    bind.Field("hardLevelFrame", hardLevelFrame);
    bind.Field("STMIcon", STMIcon);
}

void UILobbyStartButton::Start() {
    constexpr int LastGuidedLevel = 15;
    // At level 15 with one slot placed the arrow shows; at level 16, or with no slot placed, it is
    // hidden.
    fxArrow->SetActive(DataManager::UserInfo().GetCurrentGameLevel() <= LastGuidedLevel &&
                       DataManager::EpisodeProgress().GetPlacedSlotCount() > 0);
    SetSTMIcon();
    AddLevelDataFromServerObserver();
    CheckHardLevel();
}

void UILobbyStartButton::ShowStartButtonArrow() {
    fxArrow->SetActive(true);
}

void UILobbyStartButton::HideStartButtonArrow() {
    fxArrow->SetActive(false);
}

void UILobbyStartButton::SetSTMIcon() {
    const bool isRunning = IsMissionRunning();
    STMIcon->SetActive(isRunning);
    // Removed before any adding, so a repeated call never leaves two listeners.
    RemoveSTMTimer();
    if (isRunning) TimeManager::AddTickListener(STM_TIMER, {this, &UILobbyStartButton::Tick});
}

void UILobbyStartButton::Tick(float time) {
    if (time > 0) return;
    STMIcon->SetActive(false);
    RemoveSTMTimer();
}

void UILobbyStartButton::RemoveSTMTimer() {
    TimeManager::RemoveTickListener(STM_TIMER, {this, &UILobbyStartButton::Tick});
}

void UILobbyStartButton::AddLevelDataFromServerObserver() {
    const auto onLevel = [this](const LevelData& level) {
        if (level.gid == DataManager::UserInfo().GetCurrentGameLevel()) CheckHardLevel();
    };
    DataManager::LevelData().levelDataFromServerSubject.Add({this, onLevel});
}

void UILobbyStartButton::CheckHardLevel() {
    // While the data is not there the frame stays as it is, and the observer checks again when it
    // arrives.
    if (const LevelData* level = DataManager::LevelData().GetNowLevelData())
        hardLevelFrame->SetActive(level->isHardLevel);
}

SOLVANTA_COMPONENT(UILobbyStartButton);

}  // namespace solvanta
