/*
 * Brings up a small lobby in which the current level can be started without the usual way in.
 * Start goes straight to SetUpLobby if the options already hold a maximum level, and otherwise
 * logs in first; both ways meet in SetUpLobby. That prepares the services, requests the level's
 * data from the tool server, and may show the starter pack popup. The start and episode buttons
 * then work on the data held by DataManager.
 */
#include "lobby/dev/LobbySceneAutoTest.h"

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "data/network/NetworkClient.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/popup/DefaultPopup.h"
#include "framework/ui/BackButtonHandler.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/LifeSystem.h"
#include "levelflow/start/LevelStartPopup.h"
#include "lobby/coverflow/CellPoolService.h"
#include "lobby/select/UIEpisodeSelectWindow.h"
#include "platform/RecordJson.h"
#include "platform/Settings.h"
#include "platform/Social.h"
#include "platform/Url.h"
#include "services/core/WebRequestUtil.h"
#include "shop/ads/UserADLimitInfo.h"
#include "shop/offers/LobbyStaterPackButton.h"
#include "startup/login/LoginScene.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {
namespace {

using platform::Json;

constexpr char GameDataPath[] = "/tressmoorlife/api.php";

void LoadBundles(const Net_CheckVersion_Result::Data& versions) {
    // Both versions are set before the loader is initialised, so that it starts with the numbers
    // the server has just given.
    GlobalFunctions::SetAssetBundleVersion(versions.bundle_ver);
    GlobalFunctions::SetAssetBundleVersionForIntergrated(versions.bundle_ver_intergrated);
    AssetBundleDataManager::Instance()->InitAssetBundleLoader();
}

void OpenLevelStartPopup() {
    LevelStartPopup::Open({.showAfterActiveIsClosed = true});
}

}  // namespace

void LobbySceneAutoTest::Bind(Binder& bind) {
    bind.Field("prefEpisodeSelectWindow", prefEpisodeSelectWindow);
    bind.Field("playLevelNo", playLevelNo);
    bind.Handler("OnLevelStart", &LobbySceneAutoTest::OnLevelStart);
    bind.Handler("OnOpenEpisodeSelect", &LobbySceneAutoTest::OnOpenEpisodeSelect);
}

void LobbySceneAutoTest::Start() {
    // A maximum level of 0 is taken to mean that no login has filled the options yet.
    const bool hasLoggedIn = GameOptionInfo::Get().MaxLevel > 0;
    if (hasLoggedIn) return SetUpLobby();
    StartRoutine(LogIn());
}

// Opened in place of the title screen, the scene does the part of the login that a level needs, and the lobby
// that follows it.
Routine LobbySceneAutoTest::LogIn() {
    // Stays up across the whole login and is taken down in OnLoggedIn, which therefore has to be
    // reached on failure as well as on success.
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    DataManager::InitAllData();
    while (NetworkClient::Instance()->IsSyncingOfflineData()) co_await NextFrame();
    NetworkClient::Instance()->StartNetworkThread();
    // LoadBundles runs when the versions arrive and starts the bundle loader. The wait below ends
    // only when the bundles are ready, so the login is never sent before that.
    NetworkMessageFunctions::Net_CheckVersion(LoadBundles);
    while (!AssetBundleDataManager::Instance()->IsReady()) co_await NextFrame();
    // The routine ends with this request, and OnLoggedIn carries on from the answer. Without a
    // social user ID an empty one is sent.
    NetworkMessageFunctions::Net_Login({this, &LobbySceneAutoTest::OnLoggedIn}, "android",
                                       Service<platform::Social>().UserId().value_or(""));
}

// After a failure the saved records serve.
void LobbySceneAutoTest::OnLoggedIn(bool) {
    // Options, lives and ad limits are all set up from DataManager's records, so this has to wait
    // until the login has had its chance to update them.
    GameOptionInfo::InitGameOption(DataManager::GameInfo().optionList);
    LifeSystem::Instance()->Init(DataManager::UserInfo().lifeData);
    DataManager::userAdLimitInfo().Init();
    NetworkMessageFunctions::Net_EpisodeProgressInfo(
        nullptr, DataManager::AlteredDecorationItemSlotInfo().lastestVersion);
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    SetUpLobby();
}

void LobbySceneAutoTest::SetUpLobby() {
    CoverFlow::CellPoolService::Instance()->Init();
    BackButtonHandler::Instance()->StartBackButtonEvent();
    // The label and the request made by PrepareLevelData read the same current level, so the
    // number shown is that of the level asked for.
    playLevelNo->SetNumber(DataManager::UserInfo().GetCurrentGameLevel());
    PrepareLevelData();
    DataManager::UserInfo().lifeData.UpdateLifeInfo();
    if (DataManager::LocalOption().Option_BGM) AudioController::PlayMusic(DefineValues::BGM_Title);
    CheckStartPackPopUp();
}

void LobbySceneAutoTest::PrepareLevelData() {
    LoadGameData(DataManager::UserInfo().GetCurrentGameLevel());
}

void LobbySceneAutoTest::LoadGameData(int level) {
    // For level 12 the query reads: select from spec_game where gid is 12. It becomes the params
    // of a get_data command, which is sent as JSON text in the form field "commands".
    const Json query =
        Json::Object({{"op", "select"}, {"from", "spec_game"}, {"where", Json::Object({{"gid", level}})}});
    const Json command = Json::Object({{"cmd", "get_data"}, {"id", 0}, {"params", query}});
    const std::string url = Service<platform::Settings>().Get("tool_server_url") + GameDataPath;
    Halvex::Util::WebRequestUtil::Send(platform::FormPost(url, {{"commands", command.Dump()}}),
                                       {this, &LobbySceneAutoTest::OnLoadComplete});
}

void LobbySceneAutoTest::OnLoadComplete(const platform::HttpResponse& response) {
    if (!response.Succeeded()) return;
    // A body that isn't JSON is replaced by an empty value, so the code below has something to
    // look into.
    const Json answer = Json::Parse(response.body).value_or(Json());
    // The answer is read as a list with one entry per command. Only one was sent, so the level is
    // the "result" of entry 0.
    const auto level = platform::FromJson<LevelData>(answer.At(0)["result"]);
    // A level without a positive gid is not stored, and DataManager keeps the level data it had.
    if (level && level->gid > 0) DataManager::LevelData().UpdateLevelData(*level);
}

bool LobbySceneAutoTest::CanPopUpStartPackPopUp() {
    constexpr int MaxTries = 2;
    // Shown after 0 or 1 level tries in this session; from the second try on it stays away.
    return LobbyStaterPackButton::CheckEnableUser() &&
           DataManager::StatisticInfo().level_try_all_count_this_session < MaxTries;
}

void LobbySceneAutoTest::CheckStartPackPopUp() {
    if (CanPopUpStartPackPopUp()) PopupManager::ShowPopup(Popups().PopUpStaterPack);
}

void LobbySceneAutoTest::OnLevelStart() {
    Log::Info("Level start");
    BackButtonHandler::Instance()->ExecuteAll();
    const LifeInfo& lives = DataManager::UserInfo().lifeData;
    // Unlimited time counts even with no lives left. With neither, the bonus life popup comes
    // first, and closing it opens the level start popup without another look at the lives.
    if (lives.GetUnlimitedTimeLeft() > 0 || lives.life_count > 0) return OpenLevelStartPopup();
    PopupManager::ShowPopup<DefaultPopup>(Popups().BonusLifePopup, {.showAfterActiveIsClosed = true})
        ->SetPopupClosedAction({this, OpenLevelStartPopup});
}

void LobbySceneAutoTest::OnOpenEpisodeSelect() {
    // The window is created and initialised on the first opening and reused afterwards. The
    // progress is passed in each time, so a reused window gets the current records.
    if (!uiEpisodeSelectWindow) {
        uiEpisodeSelectWindow = prefEpisodeSelectWindow.Instantiate<UIEpisodeSelectWindow>(Self());
        uiEpisodeSelectWindow->Init();
    }
    Log::Info("OnOpenEpisodeSelect");
    uiEpisodeSelectWindow->OpenEpisodeSelectWindow(DataManager::EpisodeProgress().episodeProgressInfo,
                                                   {this, &LobbySceneAutoTest::SwitchEpisode});
}

// The card has raised the blocker for a load that never comes.
void LobbySceneAutoTest::SwitchEpisode(int, int, bool) {
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
}

void LobbySceneAutoTest::OnEpisodeLoadDone() {
    LoginScene::FinishLoading();
    // The window outlives its closing, so a set reference doesn't mean that it is open. Only an
    // active one is closed.
    if (uiEpisodeSelectWindow && uiEpisodeSelectWindow->Self().IsActive()) uiEpisodeSelectWindow->OnClose();
}

SOLVANTA_COMPONENT(LobbySceneAutoTest);

}  // namespace solvanta
