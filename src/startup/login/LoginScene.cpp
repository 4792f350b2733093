/*
 * Leads from the title screen through the login to the lobby. Start launches routines that wait
 * for the data; CoWaitingForReady then waits for the offline sync, asks for the version and polls
 * each frame until the start button may show and the lobby may be entered. Login sends the
 * request, and OnLoggedIn sets up the player's systems and asks for career and special progress.
 * Both ways end in AllEpisodeLoadComplete, which switches scenes at the second call. A failed
 * login takes the same path, except when the player's record is lost. FinishLoading closes the
 * blocker and destroys this scene's object.
 */
#include "startup/login/LoginScene.h"

#include "data/DataManager.h"
#include "data/content/AssetBundleDataManager.h"
#include "data/content/DownloadLanguageText.h"
#include "data/content/EpisodeAssetManager.h"
#include "data/network/NetworkClient.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/player/BOOSTER_IID.h"
#include "data/state/DefineValues.h"
#include "data/time/DateNotifyer.h"
#include "data/time/TimeManager.h"
#include "engine/Prelude.h"
#include "engine/ui/Slider.h"
#include "framework/popup/ErrorPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/text/LocalizationText.h"
#include "framework/ui/UILoadingBlocker.h"
#include "framework/util/GlobalFunctions.h"
#include "levelflow/life/LifeSystem.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "platform/Social.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "services/privacy/ConsentManager.h"
#include "services/social/FacebookLogin.h"
#include "shop/ads/UserADLimitInfo.h"
#include "shop/offers/PopupSpecialOffer.h"
#include "shop/purchase/IAPManager.h"
#include "shop/sale/SaleSystem.h"
#include "startup/login/ForceUpdatePopup.h"

namespace solvanta {
namespace {

constexpr float SecondsBeforeButtons = 2.4f;
// Has to equal the number of progress requests in OnLoggedIn: a higher number would never reach
// the lobby, a lower one would enter it before the last reply.
constexpr int TotalEpisodeTypeCount = 2;  // Career and special.

// The result goes unused, so after a failed request the countdown still starts, from the time in
// the player's data. One that is already running is left alone.
void AddSTMTimeLimit(bool) {
    if (TimeManager::HasTimer(DefineValues::STM_TIMER)) return;
    TimeManager::Add(DefineValues::STM_TIMER, DataManager::MyInfo().GetSTMRemainTime());
}

void AddTimeLimitBooster() {
    for (const BOOSTER_IID booster : AllBoosters) {
        const MyItemInfo* item = DataManager::MyInfo().GetMyItemInfo(static_cast<int>(booster));
        // A booster without an item counts as having no time left, and so gets no timer.
        const int64_t secondsLeft = item ? item->GetUnlimitedTimeLeft() : 0;
        if (secondsLeft > 0) TimeManager::Add(ToString(booster), secondsLeft);
    }
}

void AddSPOTimeLimit() {
    constexpr std::string_view Countdown = PopupSpecialOffer::SPECIAL_OFFER_TIMER;
    if (TimeManager::HasTimer(Countdown) || GlobalFunctions::IsOffline()) return;
    TimeManager::Add(Countdown, DataManager::MyInfo().GetSpecialOfferRemainTime());
}

}  // namespace

bool LoginScene::FinishLoading() {
    const Ref<LoginScene> scene = FindOfType<LoginScene>();
    // An object already set to be destroyed is passed over, so a second call gives false and the
    // launch event is sent once.
    if (!scene || scene->Self().IsDoomed()) return false;
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("03. Loading Resources Finished");
    scene->Self().Destroy();
    return true;
}

void LoginScene::Bind(Binder& bind) {
    bind.Field("fbLoginButton", fbLoginButton);
    bind.Field("startButton", startButton);
    bind.Field("buttonGroup", buttonGroup);
    bind.Field("versionText", versionText);
    bind.Field("cauidText", cauidText);
    bind.Field("blackFridayStartDate", blackFridayStartDate);
    bind.Field("blackFridayExpireDate", blackFridayExpireDate);
    bind.Field("downloadingText", downloadingText);
    bind.Field("downloadingBar", downloadingBar);
    bind.Handler("OnStartButtonClick", &LoginScene::OnStartButtonClick);
    bind.Handler("OnLoginFacebook", &LoginScene::OnLoginFacebook);
}

void LoginScene::OnCreate() {
    InitLog("LoginScene", true);
    Log("Created");
    startButton->SetActive(false);
    OnAfterFBLogin(Service<platform::Social>().IsLoggedIn());
    CheckBlackFriday();
}

void LoginScene::Start() {
    Log("Start");
    // Kept before the first progress report overwrites it, since each report fills the percentage
    // into this original text.
    _localizedDownloadText = downloadingText->GetText();
    DataManager::InitAllData();
    StartRoutine(CoWaitingForReadyForSound());
    AudioController::Play(DefineValues::SFX_LoginScene);  // Now that a muted player's options are applied.
    GoogleMobileAdsManager::Instance()->InitAD(MEDIATION_TYPE::APPLOVIN_MAX);
    StartRoutine(CoWaitingForReady());
    DefineValues::CanvasScaleFactor() = Self().WorldTransform().Scale().x;
    versionText->SetText(fmt::format("Ver. {}", platform::AppVersion()));
    ConsentManager::CheckConsentInformation({this, &LoginScene::ShowButtonGroup});
    TellOfRefusedAccount();
    // Without a word the player would only find one thing after another that does not answer.
    if (Service<platform::Settings>().GetBool(platform::Settings::ServerUnavailableKey)) {
        PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup, {.showAfterActiveIsClosed = true})
            ->SetErrorMessage(LocalizationText::GetText("Login_ServerUnavailable"));
    }
}

// Why the game starts anew, and where the record of the earlier progress is kept.
void LoginScene::TellOfRefusedAccount() {
    // Both notices are taken before the return. If both apply, the lost device ID gives the reason
    // and the kept record adds a second line.
    const bool isDeviceIDLost = DefineValues::TakeDeviceIDLossNotice();
    const std::optional<DataManager::SetAsideRecord> aside = DataManager::TakeSetAsideNotice();
    if (!isDeviceIDLost && !aside) return;
    std::string message =
        LocalizationText::GetText(isDeviceIDLost ? "Error_DeviceKeyLost" : "Login_AccountRefused");
    if (aside)
        message +=
            "\n" + LocalizationText::Format("Login_RecordKeptAside", aside->level, aside->coins, aside->file);
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup, {.showAfterActiveIsClosed = true})
        ->SetErrorMessage(message);
}

bool LoginScene::IsReadyToLogin() const {
    return beforeLoginFlag == ReadyToLogin && AssetBundleDataManager::Instance()->IsReady();
}

void LoginScene::OnLoginFacebook() {
    if (!NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return;
    FacebookLogin::Instance()->FBLogin({this, &LoginScene::OnAfterFBLogin});
}

void LoginScene::OnAfterFBLogin(bool result) {
    // A login that failed or was given up leaves the button as it is, for another try.
    if (result) SetLoginButtons(false);
}

void LoginScene::SetLoginButtons(bool bShow) {
    fbLoginButton->SetActive(bShow);
}

void LoginScene::CheckBlackFriday() {
    // The start object follows its date both ways, while the expire object is only turned off
    // here, never on.
    blackFridayStartDate->Self().SetActive(blackFridayStartDate->CheckDay());
    if (blackFridayExpireDate->CheckDay()) blackFridayExpireDate->Self().SetActive(false);
}

// The start button is in the group, so the blocker cannot come up after it has been pressed.
void LoginScene::ShowButtonGroup() {
    const auto show = [this] {
        buttonGroup->SetActive(true);
        // Asked when the delay ends, not when it starts: if the login became ready within the 2.4
        // seconds, no blocker appears. Otherwise ShowStartButton closes it.
        if (!IsReadyToLogin()) UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    };
    tween::After(SecondsBeforeButtons, {this, show});
}

void LoginScene::ShowCAUID() {
    const std::string& id = DataManager::GetCAUID();
    cauidText->SetText(id.empty() ? "" : "uid: " + id);
}

void LoginScene::GetADID() {
    adID = "android";
    Ready(ADIDLoaded);
}

void LoginScene::UpdateDownloadingText(float progress) {
    if (progress <= 0) return;
    // Nothing changes at 0 or below. A report of 1 does not bring up the bar, so a download that
    // is complete at its first report never shows it.
    if (progress < 1) downloadingBar->Self().SetActive(true);
    // Cut, not rounded: 0.999 shows 99, so 100 appears only at the end.
    const int percent = static_cast<int>(progress * 100);
    downloadingBar->SetValue(progress);
    downloadingText->SetText(LocalizationText::Fill(_localizedDownloadText, fmt::make_format_args(percent)));
}

Routine LoginScene::CoWaitingForReadyForSound() {
    while (!DataManager::IsReady()) co_await NextFrame();

    // Both ways, since a restart within the run finds the volumes that the switches left.
    const LocalGameOption& option = DataManager::LocalOption();
    AudioController::SetCategoryVolume(AudioController::EffectCategory, option.Option_SFX ? 1 : 0);
    AudioController::SetCategoryVolume(AudioController::MusicCategory, option.Option_BGM ? 1 : 0);
    if (option.Option_BGM) AudioController::PlayMusic(DefineValues::BGM_Title);
    ShowCAUID();
}

Routine LoginScene::CoWaitingForReady() {
    while (!DataManager::IsReady()) co_await NextFrame();
    GetADID();

    while (NetworkClient::Instance()->IsSyncingOfflineData()) co_await NextFrame();
    Log("CoWaitingForReady is finished");
    // Nothing below, the login included, starts while offline data are still being synced.
    Ready(Synced);
    NetworkClient::Instance()->StartNetworkThread();
    NetworkMessageFunctions::Net_CheckVersion({this, &LoginScene::OnVersionChecked});
    IAPManager::Instance()->Initialize();
    HalvexAnalyticsManagerWrapper::Instance()->Init();

    while (!IsReadyToGoLobby()) {
        // ShowStartButton makes the button active, so this test lets it run once and its launch
        // events are sent once.
        if (IsReadyToLogin() && !startButton->IsActiveSelf()) ShowStartButton();
        co_await NextFrame();
    }
    Login();
    // The reply to the login is not awaited here; what needs it belongs in OnLoggedIn.
    DataManager::InitReady();
}

void LoginScene::OnVersionChecked(const Net_CheckVersion_Result::Data& reply) {
    Log("Net_CheckVersion finish {0}/{1} bundle ver : {2}", DefineValues::Version(), reply.version,
        reply.bundle_ver);
    // An app of the same or a newer version sees no popup. The steps after it run in any case, so
    // the bundles load behind it.
    if (DefineValues::Version() < reply.version) {
        PopupManager::ShowPopup<ForceUpdatePopup>(Popups().ForceUpdatePopup)
            ->Init(reply.force_update > 0, reply.title, reply.message, reply.link);
    }
    // Both versions are in place before the loader starts, and the flag is raised last.
    GlobalFunctions::SetAssetBundleVersion(reply.bundle_ver);
    GlobalFunctions::SetAssetBundleVersionForIntergrated(reply.bundle_ver_intergrated);
    AssetBundleDataManager::Instance()->InitAssetBundleLoader();
    Ready(VersionChecked);
}

void LoginScene::ShowStartButton() {
    HalvexAnalyticsManagerWrapper::Instance()->LogGameReady();
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    startButton->SetActive(true);
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("01. Title Screen is Disaplyed");
    AppEventManager::APPEVENT_SESSION_SOUND_SETTING("1. Game Start Scene");
}

void LoginScene::Login() {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    NetworkMessageFunctions::Net_Login({this, &LoginScene::OnLoggedIn}, adID,
                                       Service<platform::Social>().UserId().value_or(""));
}

// After a failed login the same steps run on the cached records, so that the game can be played offline.
void LoginScene::OnLoggedIn(bool result) {
    // Stops before any step touches the player's data, since neither the server nor the device has
    // a record to work on. A successful login goes on even if the local record was lost.
    if (!result && DataManager::IsPlayerRecordLost()) return ShowPlayerRecordLost();
    UserInfoContainer& user = DataManager::UserInfo();
    GameOptionInfo::InitGameOption(DataManager::GameInfo().optionList);
    DownloadDefaultTextFile();
    NetworkMessageFunctions::Net_PiggyBankInfo();
    NetworkMessageFunctions::Net_PartyTime_Init();
    NetworkMessageFunctions::Net_STMInfo(AddSTMTimeLimit);
    Log("Net_Login finish. IsSuccess? : {}", result);
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL("02-4. Game Start Button Clicked");
    HalvexAnalyticsManagerWrapper::Instance()->SetUserID();

    // Brought up to date before LifeSystem starts from it.
    user.lifeData.UpdateLifeInfo();
    LifeSystem::Instance()->Init(user.lifeData);
    UITopUIGroupInfo::Instance()->InitTopUI();
    DataManager::userAdLimitInfo().Init();
    AddTimeLimitBooster();
    AddSPOTimeLimit();

    // Sent whatever the login gave, because the lobby waits for a reply to each.
    EpisodeProgressInfoRequest();
    SpecialEpisodeProgressInfoRequest();
    SaleSystem::Instance()->InitSaleSystem(user.ev_saleInfo);
    // Skipped after a failed login, when the options come from the cached records.
    if (result) {
        const GameOptionInfo& option = GameOptionInfo::Get();
        DataManager::LevelData().CheckAndUpdateLevelData(option.GameLevelVersion, user.GetCurrentGameLevel(),
                                                         option.MaxLevel);
    }
}

// Every try starts the game again, and so tries the login again.
void LoginScene::ShowPlayerRecordLost() {
    // Login raised the blocker, and this path ends before FinishLoading, which would close it.
    UILoadingBlocker::Instance()->CloseLoadingBlocker();
    PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup)
        ->SetErrorMessage(LocalizationText::GetText("Login_ProgressUnreadable"),
                          &SceneController::ResetAndRestartGame);
}

void LoginScene::DownloadDefaultTextFile() {
    // The outcome is only logged: the lobby does not wait for this file, and a failure does not
    // stop the login.
    const auto report = [this](bool succeeded) {
        if (succeeded) return Log("Download default language text file complete");
        LogError("Failed to download default language text file");
    };
    DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(DefineValues::DefaultDownloadFileCode,
                                                                {this, report});
}

void LoginScene::EpisodeProgressInfoRequest() {
    // The result is only logged; the download starts either way, from the progress at hand.
    const auto onReply = [this](bool result) {
        Log("Net_EpisodeProgressInfo finish result :{}", result);
        DownloadCurrentEpisode();
    };
    NetworkMessageFunctions::Net_EpisodeProgressInfo(
        {this, onReply}, DataManager::AlteredDecorationItemSlotInfo().lastestVersion);
}

void LoginScene::SpecialEpisodeProgressInfoRequest() {
    // Counts its reply at once, failed or not, as no download follows.
    NetworkMessageFunctions::Net_SpecialEpisodeProgressInfo(
        {this, [this](bool) { AllEpisodeLoadComplete(); }});
}

void LoginScene::DownloadCurrentEpisode() {
    const auto onDownloaded = [this](AssetBundlePtr bundle) {
        downloadingBar->Self().SetActive(false);
        // The first episode comes with the game.
        if (!bundle) DataManager::EpisodeProgress().currentEpisodeCode = DefineValues::FirstCareerEpisodeCode;
        // Counted without a bundle too, or a failed download would leave the player in the login.
        AllEpisodeLoadComplete();
    };
    const EpisodeProgressContainer& career = DataManager::EpisodeProgress();
    EpisodeAssetManager::StartDownloadEpisodeData(career.currentEpisodeNo(), career.currentEpisodeSubNo(),
                                                  {this, &LoginScene::UpdateDownloadingText},
                                                  {this, onDownloaded});
}

void LoginScene::AllEpisodeLoadComplete() {
    // The two may finish in either order: the first makes the count 1 and returns, the second
    // makes it 2 and goes on.
    if (++currentLoadedEpisodeTypeCount < TotalEpisodeTypeCount) return;
    // Set before the switch, so that the popups of the first lobby see it and take the access type
    // LOGIN.
    DataManager::IsFirstLobbyOnThisSession() = true;
    SceneController::SwitchScene(EnumSceneNames::_2_Lobby);
}

SOLVANTA_COMPONENT(LoginScene);

}  // namespace solvanta
