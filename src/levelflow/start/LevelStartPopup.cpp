/*
 * Opens the start popup for the player's current level and fills it from the stored levels. Open
 * shows the popup if the level data is there and otherwise requests it; the base class later calls
 * SetLevelInfo, AnnounceWinStreak and StartLevel.
 */
#include "levelflow/start/LevelStartPopup.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "framework/text/UILocalization.h"
#include "levelflow/streak/FX_PartyTimeCharacter.h"
#include "lobby/tutorial/TutorialManager.h"

namespace solvanta {

void LevelStartPopup::Open(const PopupOptions& options) {
    if (DataManager::LevelData().GetNowLevelData()) {
        PopupManager::ShowPopup(Popups().LevelStartPopup, options);
    } else if (!RewardedAd::RefuseOffline()) {
        const GameOptionInfo& server = GameOptionInfo::Get();
        // No callback goes with the request, so this call opens no popup once the levels arrive.
        DataManager::LevelData().CheckAndUpdateLevelData(
            server.GameLevelVersion, DataManager::UserInfo().GetCurrentGameLevel(), server.MaxLevel);
    }
}

void LevelStartPopup::Bind(Binder& bind) {
    LevelEntryPopup::Bind(bind);
    bind.Field("uiTitleLocal", uiTitleLocal);
}

void LevelStartPopup::SetLevelInfo() {
    const int current = DataManager::UserInfo().GetCurrentGameLevel();
    // If the store has no such level, level keeps its default values.
    if (const LevelData* stored = DataManager::LevelData().GetLevelData(current)) level = *stored;
    uiTitleLocal->SetText(current);
    goals = ParseGoalData(level.goal_data, GoalCodes::MayHoldUnderscore);
    MapToDefaultCodes();
}

void LevelStartPopup::AnnounceWinStreak() {
    // A running streak takes precedence; a lost one is announced only when there is no step to
    // celebrate.
    if (!partyTimeCharacter->PlayOnHasBooster()) partyTimeCharacter->PlayOnLossBooster();
}

void LevelStartPopup::StartLevel() {
    TutorialManager::MoveNextStep(Enum_TutorialCode::FirstSlot);
    LevelEntryPopup::StartLevel();
}

SOLVANTA_COMPONENT(LevelStartPopup);

}  // namespace solvanta
