/*
 * Leads a level from loading to its win, loss or continue. LoadLevel builds the board, and the
 * start slide, the tutorial and the boosters then follow one another by callback until StartGame
 * enters PLAY. CheckGameEnd is the gate to the end: a win goes straight to GameClear, while a loss
 * passes through TryGameOver, which waits for the board to settle. gameState and remainGoalNum
 * together say whether the end is still open, and the touch lock is set or lifted along with these
 * steps.
 */
#include "level/IngameStateManager.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "data/DataManager.h"
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "engine/core/Time.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupLibrary.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundCommon.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "level/IngameDataStorage.h"
#include "level/IngameTouchManager.h"
#include "level/hud/IngameUIManager.h"
#include "level/hud/UIIngameMain.h"
#include "level/match/IngameMatchManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "levelflow/result/LevelResultChecker.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"

namespace solvanta {
namespace {

constexpr char MUSIC[] = "BGM_Ingame";
constexpr char START_JINGLE[] = "kd_in_start_popup_jingle";
constexpr double FINALE_DELAY = 1;
constexpr double GAME_OVER_POLL_SECONDS = 0.8;
constexpr double CONTINUE_DELAY = 0.7;

}  // namespace

void IngameStateManager::Bind(Binder& bind) {
    // The strings are separate from the C++ names, so renaming a member leaves its binding under
    // the old string.
    bind.Field("isDirectScene", isDirectScene);
    bind.Field("levelResultChecker", _levelResultChecker);
    bind.Field("uiIngameMain", _uiIngameMain);
    bind.Handler("BtnPause", &IngameStateManager::BtnPause);
    bind.Handler("ClickBtnOption", &IngameStateManager::ClickBtnOption);
    bind.Handler("ClickTempClear", &IngameStateManager::ClickTempClear);
    bind.Handler("ClickTempFail", &IngameStateManager::ClickTempFail);
    bind.Handler("TryCaptureLevel", &IngameStateManager::TryCaptureLevel);
    bind.Handler("ClickBtnPunchGun", &IngameStateManager::ClickBtnPunchGun);
    bind.Handler("ClickBtnDartHor", &IngameStateManager::ClickBtnDartHor);
    bind.Handler("ClickBtnDartVer", &IngameStateManager::ClickBtnDartVer);
    bind.Handler("ClickBtnShuffle", &IngameStateManager::ClickBtnShuffle);
}

void IngameStateManager::OnCreate() {
    // Locked from the outset; CheckTutorial opens it for a tutorial, and otherwise StartGame does.
    Touch().Lock();
}

void IngameStateManager::Start() {
    // The picture scene goes directly to a board, without the start slide, tutorial or boosters,
    // and so never enters PLAY by way of StartGame.
    if (isDirectScene) {
        LoadLevelCaptureData();
        return;
    }
    UILoadingBlocker::Instance()->LetsLevelStart({this, &IngameStateManager::LoadLevel});
}

void IngameStateManager::LoadLevel() {
    playedLevel = DataManager::UserInfo().GetCurrentGameLevel();
    if (!isDirectScene) AudioController::PlayMusic(MUSIC);
    ZezuVirurGlobalDataStorage::Instance()->loadLevelData.startTimeStamp = static_cast<float>(Time::Now());
    // Without a level number no board is built and no slide appears, though the music and the
    // start time are already set.
    if (playedLevel <= 0) return;

    try {
        // Comes first, since it takes the level that the rest of this block puts on display and on
        // the board.
        Storage().LevelStart();
        Hud().SetLevel(playedLevel);
        Match().ResetLastSpecialCount();
        Board().StartLevel();
    } catch (const InvalidLevel& fault) {
        // Returning here keeps a broken level from showing its slide or being logged as started.
        // The error popup is given LevelFinish, which leads back to the lobby.
        return RefuseLevel(fault);
    }
    Hud().ShowBotUI(false);
    ShowStartSlide();
    AppEventManager::AppEvent_LEVEL_STARTED(playedLevel, 0);
    _uiIngameMain->LevelStart();
    Analytics::HalvexAnalyticsManagerWrapper::Instance()->LogLevelStart(playedLevel);
}

void IngameStateManager::RefuseLevel(const InvalidLevel& fault) {
    Log::Error(fault.what());
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup)
        ->SetErrorMessage(LocalizationText::GetText("Ingame_Level_Broken"),
                          {this, &IngameStateManager::LevelFinish});
}

void IngameStateManager::ShowStartSlide() {
    // Closing the slide is what carries the level on; nothing else here calls CheckTutorial.
    PopupManager::ShowPopup<DefaultPopup>(Popups().LevelStartSlidePopUp)
        ->SetPopupClosedAction({this, &IngameStateManager::CheckTutorial});
    // Goes through PlayMusic like the level's own track, so CheckTutorial puts that track on again
    // afterwards.
    AudioController::PlayMusic(START_JINGLE);
}

void IngameStateManager::CheckTutorial() {
    // Reads and clears the flag in one step, so the moves are granted once and not again in the
    // next level.
    if (std::exchange(GameGlobalData::Get().isAd3MoveStart, false)) StartRoutine(SetStartADMove());
    Board().UpdateBlockImage(false);
    if (Tutorial().CheckTutorial() == 0) {
        CheckStartItems();
    } else {
        Tutorial().ShowNextTutorial({this, &IngameStateManager::CheckStartItems});
        // A tutorial takes taps before PLAY, so the lock has to open for it; CheckStartItems
        // closes it again.
        Touch().Unlock();
    }
    AudioController::PlayMusic(MUSIC);
}

void IngameStateManager::CheckStartItems() {
    Touch().Lock();
    StartRoutine(SetStartItemsAtRest());
}

void IngameStateManager::StartGame() {
    // A move in the tutorial, or while boosters were being placed, may have ended the level already.
    if (remainGoalNum == END_DECIDED || gameState == GAME_STATE::FAIL) return;
    // Reached only while the end is open. Unlocking and entering PLAY after a decided end would
    // hand the board back to the player under the result.
    Touch().Unlock();
    Hud().ShowBotUI(true);
    gameState = GAME_STATE::PLAY;
    // A level is only lost in PLAY, so a board that was stuck before has to be tested again.
    if (!Board().CanMove() || GetMoveCount() == 0) CheckGameEnd();
}

void IngameStateManager::TouchLock(bool isLock) {
    if (gameState == GAME_STATE::PLAY) isLock ? Touch().Lock() : Touch().Unlock();
}

void IngameStateManager::DoShuffle() {
    Hud().DoShuffle();
    Board().DoShuffle();
}

void IngameStateManager::CheckGameEnd() {
    // A test that meets a busy match is dropped, not put off, so it has to be called again once
    // the match is done.
    if (remainGoalNum == END_DECIDED || Match().IsBusy()) return;
    // Goals are looked at before moves: if the last move meets the last goal, both stand at 0 and
    // the level is won.
    if (remainGoalNum == 0) return GameClear();
    if (GetMoveCount() == 0 || !Board().CanMove()) StartRoutine(TryGameOver());
}

// Several of these may run at once; the first to decide ends the others.
Routine IngameStateManager::TryGameOver() {
    while (true) {
        co_await Seconds(GAME_OVER_POLL_SECONDS);
        if (!Board().IsSettled()) continue;  // What still moves may yet meet a goal.
        // Leaving PLAY ends the routine, whether by a win or by a loss that another one declared
        // first.
        if (gameState != GAME_STATE::PLAY || remainGoalNum == END_DECIDED) co_return;
        if (remainGoalNum == 0) co_return GameClear();
        // Tested before the moves, so a stuck board with 0 moves left ends in GameOver and gets no
        // offer to continue.
        if (!Board().CanMove()) co_return GameOver();
        if (GetMoveCount() == 0) co_return GameContinue();
    }
}

void IngameStateManager::GameClear() {
    // Set before anything else, so that CheckGameEnd and a waiting TryGameOver both stop and the
    // finale is started once.
    remainGoalNum = END_DECIDED;
    Touch().Lock();
    gameState = GAME_STATE::CLEAR;
    RemoveSelectedItem();
    Hud().ShowBotUI(false);
    Board().RemoveAllClusterImage();
    Board().RemoveAllSpecialHint();
    StartRoutine(DoFinale());
}

Routine IngameStateManager::DoFinale() {
    co_await Seconds(FINALE_DELAY);
    _levelResultChecker->DoFinale();
}

void IngameStateManager::GameOver() {
    Touch().Lock();
    // FAIL stops the other waiting TryGameOver routines; remainGoalNum keeps its value.
    gameState = GAME_STATE::FAIL;
    RemoveSelectedItem();
    _levelResultChecker->ForceGameOverOnCantShuffle();
}

void IngameStateManager::GameContinue() {
    Touch().Lock();
    // Not final: AddMoveForContinue turns FAIL back into PLAY, with the goals as they stood.
    gameState = GAME_STATE::FAIL;
    RemoveSelectedItem();
    StartRoutine(ShowContinuePopup());
}

Routine IngameStateManager::ShowContinuePopup() {
    // Silences the level before the pause, so the out-of-moves sound is heard alone.
    AudioController::StopAll();
    co_await Seconds(CONTINUE_DELAY);
    AudioController::Play(SoundCommon::INGAME_OUTFOMOVE);
    _levelResultChecker->DoFail();
}

void IngameStateManager::AddMoveForContinue(int moveCount) {
    Touch().Unlock();
    gameState = GAME_STATE::PLAY;
    AudioController::PlayMusic(MUSIC);
    // Passing true skips the balancing and keeps givenMoveCount. The counter stood at 0, so three
    // moves from an ad make it 3.
    SetMoveCount(moveCount, true);
}

void IngameStateManager::SkipFinale() {
    isSkipFinale = true;
    // Also moves the state out of FINALE, so a further tap does not skip a second time.
    ShowLevelClearPopup();
}

void IngameStateManager::ShowLevelClearPopup() {
    AudioController::StopAll();
    AudioController::PlayMusic(SoundCommon::INGAME_CLEAR_POPUP);
    gameState = GAME_STATE::AFTER_FINALE;
}

void IngameStateManager::LevelFinish() {
    AudioController::Stop(SoundCommon::INGAME_UFO_LINE_LOOP);  // It would hum on in the lobby.
    _uiIngameMain->LevelFinish();
    SceneController::SwitchScene(EnumSceneNames::_2_Lobby);
}

bool IngameStateManager::CanShowOptionPopup() const {
    return gameState == GAME_STATE::PLAY && selectedItem == ITEM_TYPE::NONE && !Tutorial().IsTutorialState();
}

void IngameStateManager::BtnPause() {
    if (gameState != GAME_STATE::PLAY || Tutorial().IsTutorialState()) return;
    PopupManager::ShowPopup(Popups().IngameOptionPopUp);
}

void IngameStateManager::ClickBtnOption() {
    if (!isDirectScene) AudioController::Play(SoundCommon::BUTTON_CLICK);
}

void IngameStateManager::ClickTempClear() {
    Storage().moveCount.Set(0);
    // A score equal to the gold threshold passes the top tier, so GetCurrentTrophy gives 3.
    score = goalScore.back();
    GameClear();
}

void IngameStateManager::ClickTempFail() {
    Storage().moveCount.Set(0);
    // Goes directly to the continue offer, without the wait for a settled board in TryGameOver.
    GameContinue();
}

SOLVANTA_COMPONENT(IngameStateManager);

}  // namespace solvanta
