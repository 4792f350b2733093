/*
 * Carries what the start popups share, from the first opening to the change of scene. SetLevelInfo
 * of the subclass fills level and goals; the base then shows them and copies them into
 * ZezuVirurGlobalDataStorage. The play button and the ad's result both end in OnStartLevel, where
 * hasStarted stops a second start. In the base flow StartLevel closes the popup, checks the level,
 * spends a life and reports the start, and the scene changes after the server's answer.
 */
#include "levelflow/start/LevelEntryPopup.h"

#include "board/map/LevelLayout.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupTween.h"
#include "framework/scene/SceneController.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/goals/UIGoalItem.h"
#include "levelflow/life/LifeSystem.h"
#include "levelflow/streak/FX_PartyTimeCharacter.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/mission/STMCharacter.h"
#include "shop/ads/PopupRewardADWait.h"

namespace solvanta {
namespace {

// Lets this popup come back from behind the one that waited for the ad.
constexpr float StartAfterAdSeconds = 0.01f;

// Handed to SendLevelStart, so it runs after the server call; a HUD that no longer exists is
// passed over and the scene still changes.
void LeaveLobby() {
    if (const auto hud = UILobbyMain::Instance()) hud->HideObjects();
    SceneController::SwitchScene(EnumSceneNames::Ingame_LandScape);
}

}  // namespace

void LevelEntryPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    adButtons.Bind(bind);
    bind.Field("tween", tween);
    bind.Field("goalObjects", goalObjects);
    bind.Field("ADButtonPanel", ADButtonPanel);
    bind.Field("goalCodeTable", goalCodeTable.codeTable);
    bind.Field("partyTimeCharacter", partyTimeCharacter);
    // A popup may lack this character, so ShowMissionCharacter tests the reference before using
    // it.
    bind.Optional("stmCharacter", stmCharacter);
    bind.Handler("OnStartLevel", &LevelEntryPopup::OnStartLevel);
    bind.Handler("ShowRewardAD", &LevelEntryPopup::ShowRewardAD);
}

void LevelEntryPopup::OnEnable() {
    ADButtonPanel->SetActive(!RewardedAd::IsLimited(SPEC_AD_ID::START_3_MOVE));
}

void LevelEntryPopup::PlayPopupInAnimation() {
    adButtons.CheckNetworkForAd();
    // exchange returns the old value: false on the first opening, which goes on to the setup
    // below, and true on a return, which just plays the plain animation. Without it a return would
    // set the level anew, and a random popup would draw another one.
    if (std::exchange(hasOpened, true)) return DefaultPopup::PlayPopupInAnimation();

    // Must come first: the goal display and HandOverLevel read the level and goals it sets.
    SetLevelInfo();
    for (const auto& [code, count] : goals) myLog.Log("block:{0}, count:{1}", code, count);
    goalObjects->SetData(goals);
    HandOverLevel();
    // Must precede ShowPopup, since it may exchange the character that the tween holds.
    ShowMissionCharacter();
    tween->ShowPopup({this, &LevelEntryPopup::EnableColliders});
    AnnounceWinStreak();
}

void LevelEntryPopup::ShowMissionCharacter() {
    if (!stmCharacter) return;
    const bool isRunning = stmCharacter->CheckSTMState();
    stmCharacter->Self().SetActive(isRunning);
    if (!isRunning) return;
    // Hidden before the reference is overwritten; afterwards the tween would no longer lead to the
    // old character.
    tween->CharFemale->SetActive(false);
    tween->CharFemale = stmCharacter->Self();
}

void LevelEntryPopup::MapToDefaultCodes() {
    for (GoalCount& goal : goals) {
        // A code for which the table answers with an empty string keeps its own name.
        if (std::string code = goalCodeTable.GetDefaultCode(goal.code); !code.empty()) goal.code = code;
    }
}

void LevelEntryPopup::HandOverLevel() const {
    const auto storage = ZezuVirurGlobalDataStorage::Instance();
    storage->loadLevelData = level;
    // Without this, goals of the level handed over before would remain among the new ones.
    storage->collectGoals.clear();
    for (const auto& [code, count] : goals) storage->collectGoals[code] = count;
}

void LevelEntryPopup::OnStartLevel() {
    if (!hasStarted) StartLevel();
}

void LevelEntryPopup::StartLevel() {
    // Set before the checks, so a refused start is final here; the popup is closing anyway.
    hasStarted = true;
    CloseWhenCurrent();
    // Checked before UseLife, so a broken level costs no life.
    if (!CheckLevel()) return;
    if (!LifeSystem::Instance()->UseLife()) return myLog.LogError(NoLifeLine);
    SendLevelStart(LeaveLobby);
}

bool LevelEntryPopup::CheckLevel() const {
    try {
        // The parsed layout is dropped; what counts is whether parsing throws.
        LevelLayout::Parse(level);
        return true;
    } catch (const InvalidLevel& fault) {
        myLog.LogError(fault.what());
        PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup)
            ->SetErrorMessage(LocalizationText::GetText("Ingame_Level_Broken"));
        return false;
    }
}

void LevelEntryPopup::SendLevelStart(Action<> enterScene) {
    // Set here too, because PopUpLevelRestart gets here without the base StartLevel.
    hasStarted = true;
    ++GameGlobalData::Get().playCount;

    // Once more, since the lobby's own download of the current level may have arrived meanwhile.
    HandOverLevel();
    UILoadingBlocker::Instance()->ShowGameEnterEffect();
    NetworkMessageFunctions::Net_LevelStart(level.gid, Always([enterScene](bool) { enterScene(); }));
}

void LevelEntryPopup::ShowRewardAD() {
    RequestMovesAd(Enum_AD_Type::move3_Popup);
}

void LevelEntryPopup::RequestMovesAd(Enum_AD_Type placement) {
    // The limit is tested again, as the button panel still shows the state from OnEnable.
    if (RewardedAd::RefuseOffline() || RewardedAd::IsLimited(SPEC_AD_ID::START_3_MOVE)) return;
    myLog.Log(RewardedAd::RequestLine);
    PopupRewardADWait::ShowRewardAD(placement, {this, &LevelEntryPopup::RewardADResult});
}

// The player asked to play, so a failed ad starts the level too.
void LevelEntryPopup::RewardADResult(bool isRewarded) {
    if (isRewarded) {
        RewardedAd::CountView(TO_SERVER_LOG_ADID::ADD_3_MOVE, SPEC_AD_ID::START_3_MOVE);
        // Both flags are set before the delayed start, so they stand when the level begins.
        ZezuVirurGlobalDataStorage::Instance()->ShownAdd3moveRewardAD = true;
        GameGlobalData::Get().isAd3MoveStart = true;
    } else {
        myLog.LogError(RewardedAd::NotRewardedLine);
    }
    tween::After(StartAfterAdSeconds, {this, &LevelEntryPopup::OnStartLevel});
}

}  // namespace solvanta
