/*
 * Runs the lobby: it loads the entered episode, prepares the current level, and leads the player
 * to a level, the piggy bank or a shared picture of the room. Start sets up the scene and then
 * chains an interstitial ad, the initial popups and one last check for a newer episode or a sale.
 * The level buttons pass through checks for cleared levels, lives and stored data before a start
 * popup opens. Calls to the server answer through callbacks, and the loading blocker covers the
 * screen during some of them.
 */
#include "lobby/LobbyScene.h"

#include "data/DataManager.h"
#include "data/content/EpisodeAssetManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/LifeOffer.h"
#include "levelflow/life/LifeSystem.h"
#include "levelflow/start/LevelStartPopup.h"
#include "lobby/alerts/PopUpMaxLevelAlert.h"
#include "lobby/clear/EpisodeScreenShotCapture.h"
#include "lobby/clear/PopUpEpisodeShare.h"
#include "lobby/coverflow/CellPoolService.h"
#include "lobby/episode/UIEpisodeDataContainer.h"
#include "lobby/episode/UISpecialEpisodeDataContainer.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/select/UIEpisodeSelectWindow.h"
#include "lobby/select/UIEpisodeWindowBroker.h"
#include "lobby/slot/UISlotItemSelectWindow.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "services/analytics/AppEventManager.h"
#include "shop/piggy/PopUpPiggyBank.h"
#include "shop/sale/SaleSystem.h"
#include "startup/entry/InitialPopUpSequenceController.h"
#include "startup/login/LoginScene.h"

namespace solvanta {
namespace {

void ShowConnectionLost() {
    PopupManager::ShowPopup(Popups().PopUpConnectionLost);
}

bool HasLives() {
    return LifeSystem::Instance()->IsAbleToStartGame();
}

bool HasStoredLevels() {
    // The store reports -1 as its lowest level when it is empty.
    return DataManager::LevelData().minLevelStored() != -1;
}

void ShowRandomLevelPopup() {
    BackButtonHandler::Instance()->ExecuteAll();
    PopupManager::ShowPopup(Popups().PopUpRandomLevelStart);
}

// Looks at the store and not at the answer itself, so it serves both as the callback of
// RequestAllLevel and as a direct call when nothing was requested. The blocker is closed first,
// whichever popup follows.
void OnAllLevelsAnswered() {
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    HasStoredLevels() ? ShowRandomLevelPopup() : ShowConnectionLost();
}

}  // namespace

void LobbyScene::Bind(Binder& bind) {
    bind.Field("episodeDataContainer", episodeDataContainer);
    bind.Field("specialEpisodeDataContainer", specialEpisodeDataContainer);
    bind.Field("screenShotCapture", screenShotCapture);
    bind.Field("uiSlotItemSelectWindow", uiSlotItemSelectWindow);
    bind.Field("UiEpisodeWindowBroker", UiEpisodeWindowBroker);
    bind.Field("initialPopUpSequence", initialPopUpSequence);
    bind.Field("playLevelNo", playLevelNo);
    bind.Handler("OnLevelStart", &LobbyScene::OnLevelStart);
    bind.Handler("OnRandomLevelStart", &LobbyScene::OnRandomLevelStart);
    bind.Handler("OnClickPiggyBankIcon", &LobbyScene::OnClickPiggyBankIcon);
}

void LobbyScene::Start() {
    CoverFlow::CellPoolService::Instance()->Init();
    SwitchEpisode();
    BackButtonHandler::Instance()->StartBackButtonEvent();
    playLevelNo->SetNumber(DataManager::MyInfo().current_game_level);
    PrepareLevelData();
    LifeSystem::Instance()->UpdateLifeInfo();
    if (DataManager::LocalOption().Option_BGM) AudioController::PlayMusic(DefineValues::BGM_Title);

    // The initial popups wait for the ad. ShowInterstitialAD calls back even if it shows none, so
    // the sequence starts in that case too.
    ShowInterstitialAD({this, [this] {
                            initialPopUpSequence->CheckStart({this, &LobbyScene::AllInitialPopUpClosed});
                        }});
    AppEventManager::APPEVENT_SESSION_SOUND_SETTING("2. Lobby Scence");
    AppEventManager::Already__SOUND_SETTING_SEND_ON_LOBBY() = true;
    UILobbyMain::Instance()->CheckAndShowSTMRewardFX();
}

void LobbyScene::SwitchEpisode() {
    const EPISODE_TYPE type = DataManager::CurrentEnteredEpisodeType();
    const EpisodeProgressBase& progress = DataManager::EnteredEpisodeProgress();
    const int number = progress.currentEpisodeNo();
    const int subNumber = progress.currentEpisodeSubNo();
    // Either container gets the same callback, so what follows the loading does not depend on the
    // episode type.
    const Action<> onLoadDone{this, &LobbyScene::OnEpisodeLoadDone};
    if (type == EPISODE_TYPE::CAREER) {
        episodeDataContainer->LoadEpisodeData(number, subNumber, uiSlotItemSelectWindow, onLoadDone, false);
    } else {
        specialEpisodeDataContainer->LoadEpsodeData(number, subNumber, uiSlotItemSelectWindow, onLoadDone,
                                                    false);
    }
    // Read again: an episode that cannot be loaded gives way to the first one.
    NetworkMessageFunctions::Net_SwitchEpisode(DataManager::CurrentEpisodeCode(),
                                               DataManager::CurrentEnteredEpisodeType());
}

void LobbyScene::OnEpisodeLoadDone() {
    // The later episodes are fetched only if FinishLoading returns true, while the window below is
    // closed after any load.
    if (LoginScene::FinishLoading())
        EpisodeAssetManager::CheckAndDownloadLatterEpisodes(DataManager::EpisodeProgress().lastEpisodeCode);
    // The select window may not exist, for example when the lobby has just started.
    if (const auto window = FindOfType<UIEpisodeSelectWindow>()) window->OnClose();
}

// Fills loadLevelData twice: at once from the local store, so that a level is at hand while the
// request runs, and again when the answer comes.
void LobbyScene::PrepareLevelData() {
    const int gid = DataManager::UserInfo().GetCurrentGameLevel();
    // A null level is replaced by an empty LevelData, so the level of an earlier game does not
    // linger.
    const auto keep = [](const LevelData* level) {
        ZezuVirurGlobalDataStorage::Instance()->loadLevelData = level ? *level : LevelData();
    };
    const auto onLoaded = [gid, keep](bool fromServer, const LevelData* level) {
        Log::Info(fmt::format("Load Success : {}", fromServer));
        // A slow answer must not replace the level that the player has gone on to choose.
        const int chosen = ZezuVirurGlobalDataStorage::Instance()->loadLevelData.gid;
        // Say level 41 was requested. If the storage still holds 41, or gid 0 for no level, the
        // answer is kept; if a random start has put level 12 there, 12 stays.
        if (chosen == gid || chosen == 0) keep(level);
        // The alert is left for the case where there is no level and the answer did not come from
        // the server.
        if (level || fromServer) return;
        Log::Error(fmt::format("PrepareLevelData -> level data load failed : {0}", gid));
        ShowConnectionLost();
    };
    keep(DataManager::LevelData().GetLevelData(gid));
    NetworkMessageFunctions::Net_LoadLevel({this, onLoaded}, DataManager::GetCAUID(), gid);
}

void LobbyScene::ShowInterstitialAD(Action<> onComplete) {
    constexpr int AdsToAStarterPackOffer = 3;
    ZezuVirurGlobalDataStorage& storage = *ZezuVirurGlobalDataStorage::Instance();
    // onComplete must run here as well, or the initial popups would never begin.
    if (!storage.canShowInterstitialAD || GlobalFunctions::IsOffline()) return onComplete();

    // Counts the requests, whether or not an ad appears. The third raises the count to 3, and 3 %
    // 3 == 0 sets the flag; the fourth and fifth do not, the sixth does again.
    if (++storage.interstitialShowCount % AdsToAStarterPackOffer == 0)
        DataManager::StatisticInfo().forceOpenStarterPackPopup = true;
    // Remembers the frame of the request: asked in frame 500 and called back in 500, nothing is
    // reported; called back in 530, one view is.
    const auto afterAd = [onComplete, askedIn = Time::FrameCount()] {
        // With no ad ready this runs at once, and there is no view to report.
        if (Time::FrameCount() != askedIn)
            NetworkMessageFunctions::Net_ADView(TO_SERVER_LOG_ADID::INTERSTITIAL);
        onComplete();
    };
    GoogleMobileAdsManager::Instance()->ShowInterstitial({this, afterAd});
    AppEventManager::AppEvent_INTERSTITAL_AD_WATCHING_STARTED(Enum_AD_Type::Clear_Count);
}

void LobbyScene::AllInitialPopUpClosed() {
    // exchange hands back the old flag and clears it. The first lobby of a session therefore
    // checks for a further episode, and later ones check for a sale, never both in one visit.
    std::exchange(DataManager::IsFirstLobbyOnThisSession(), false) ? CheckMyMaxEpisode() : CheckSalePopup();
}

void LobbyScene::CheckMyMaxEpisode() {
    const EpisodeProgressContainer& career = DataManager::EpisodeProgress();
    // Applies to the career alone: the window opens if the player is in an earlier episode than
    // the furthest one reached.
    if (DataManager::CurrentEnteredEpisodeType() == EPISODE_TYPE::CAREER &&
        career.currentEpisodeCode < career.GetMyMaxEpisodeCode()) {
        UiEpisodeWindowBroker->OnEpisodeWindowOpen();
    }
}

void LobbyScene::CheckSalePopup() {
    const Ref<SaleSystem> sale = SaleSystem::Instance();
    const int tries = DataManager::StatisticInfo().level_try_all_count_this_session;
    const int every = sale->GetSalePlayCount();
    // The order matters: every > 0 guards the remainder against division by zero. tries > 0 is
    // needed because 0 % 5 is 0, which would bring up the sale before any level was tried. With
    // every at 5, it shows at 5, 10 and 15 tries.
    if (sale->IsAbleToShowSale() && tries > 0 && every > 0 && tries % every == 0)
        PopupManager::ShowPopup(Popups().PopupSale);
}

// A player who has cleared all levels is sent to the alert before lives are looked at; the random
// start checks them itself.
void LobbyScene::OnLevelStart() {
    if (DataManager::UserInfo().IsMaxLevelCleared()) return ShowMaxLevelAlert();
    Log::Info("Level start");
    BackButtonHandler::Instance()->ExecuteAll();
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::LevelStart);
    HasLives() ? LevelStartPopup::Open() : ShowLifePopup();
}

void LobbyScene::ShowMaxLevelAlert() {
    const auto alert = PopupManager::ShowPopup<PopUpMaxLevelAlert>(Popups().PopUpMaxLevelAlert);
    // Waits until the alert has closed and then reads IsPlay, so the random start popup does not
    // open on top of it.
    alert->SetPopupClosedAction({this, [this, alert] {
                                     if (alert->IsPlay) OnRandomLevelStart();
                                 }});
}

void LobbyScene::OnRandomLevelStart() {
    AppEventManager::AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::LevelStart);
    // Lives come before level data, so a player without any does not wait for a download first.
    if (!HasLives()) return ShowLifePopup();
    HasStoredLevels() ? ShowRandomLevelPopup() : RequestAllLevel();
}

void LobbyScene::RequestAllLevel() {
    if (!NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return;
    // From here on each path must reach OnAllLevelsAnswered, which takes the blocker away again.
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    const GameOptionInfo& option = GameOptionInfo::Get();
    const bool wasAsked = DataManager::LevelData().CheckAndUpdateLevelDataFrom(
        option.GameLevelVersion, DataManager::UserInfo().GetCurrentGameLevel(), option.MaxLevel,
        {this, OnAllLevelsAnswered});
    // If nothing was requested, no callback will come, so the result is handled right here.
    if (!wasAsked) OnAllLevelsAnswered();
}

void LobbyScene::ShowLifePopup() {
    LifeOffer::Open({}, {this, &LobbyScene::onWhenLifeGets});
}

void LobbyScene::onWhenLifeGets() {
    // Begins again at OnLevelStart, so its checks are all repeated; someone who came from the
    // random start with all levels cleared sees the alert once more. Without the test for lives,
    // closing the offer empty-handed could open it again at once.
    if (HasLives()) OnLevelStart();
}

void LobbyScene::OnClickPiggyBankIcon() {
    // Both tests come before the blocker goes up, so an early return cannot leave it on the
    // screen.
    if (!NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return;
    if (!DataManager::ContentsDataInfo().PiggyBankInfo().IsOnPiggy()) return;
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    RequestPiggyInfo({this, [](bool succeeded) {
                          // Closed before the result is examined, so a failed request gives the
                          // lobby back too.
                          UILoadingBlocker::Instance()->CloseLoadingBlocker();
                          if (!succeeded) return;
                          PopupManager::ShowPopup<PopUpPiggyBank>(Popups().PopUpPiggyBank)
                              ->SetAccessType(Enum_Purchase_Access_Type::CLICK_ICON);
                      }});
}

void LobbyScene::RequestPiggyInfo(Action<bool> onComplete) {
    NetworkMessageFunctions::Net_PiggyBankInfo(std::move(onComplete));
}

void LobbyScene::ScreenShotShare() {
    // A further tap during a running capture is ignored; a second routine would hide and show the
    // HUD in the middle of the first.
    if (!capturing.IsRunning()) capturing = StartRoutine(CaptureRoom());
}

Routine LobbyScene::CaptureRoom() {
    constexpr float SecondsUntilHudIsGone = 0.6f;
    UILobbyMain::Instance()->HideObjects();
    // The HUD needs this time to leave, or it would still be in the picture.
    co_await Seconds(SecondsUntilHudIsGone);
    // The picture arrives through ShareScreenShot, which opens the share popup; the HUD is called
    // back without waiting for that.
    screenShotCapture->TakeScreenShot({this, &LobbyScene::ShareScreenShot});
    UILobbyMain::Instance()->ShowObjects(false);
}

void LobbyScene::ShareScreenShot(Sprite picture) {
    PopUpEpisodeShare::Show(std::move(picture), screenShotCapture->FilePathScreenShot,
                            DataManager::EnteredEpisodeProgress().CurrentEpisodeProgressInfo());
}

SOLVANTA_COMPONENT(LobbyScene);

}  // namespace solvanta
