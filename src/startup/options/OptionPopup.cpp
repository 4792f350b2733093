#include "startup/options/OptionPopup.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/AppInfo.h"
#include "platform/Launcher.h"
#include "platform/Settings.h"
#include "platform/Social.h"
#include "services/analytics/AppEventManager.h"
#include "services/social/FacebookLogin.h"

namespace solvanta {
namespace {

void ReportSoundChange() {
    AppEventManager::AppEvent_SESSION_SOUND_CHECK("1. LOBBY",
                                                  DataManager::StatisticInfo().GetSoundStateChangeCount());
}

}  // namespace

void OptionPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("btnSFXOn", btnSFXOn);
    bind.Field("btnSFXOff", btnSFXOff);
    bind.Field("btnBGMOn", btnBGMOn);
    bind.Field("btnBGMOff", btnBGMOff);
    bind.Field("cauidText", cauidText);
    bind.Field("verText", verText);
    bind.Field("loginButtons", loginButtons);
    bind.Field("fbDisonnectButton", fbDisonnectButton);
    bind.Handler("OnToggleSFX", &OptionPopup::OnToggleSFX);
    bind.Handler("OnToggleBGM", &OptionPopup::OnToggleBGM);
    bind.Handler("OnConnectFB", &OptionPopup::OnConnectFB);
    bind.Handler("OnDisconnectFB", &OptionPopup::OnDisconnectFB);
    bind.Handler("OnShowFAQsClick", &OptionPopup::OnShowFAQsClick);
    bind.Handler("OnClickPrivacyPolicy", &OptionPopup::OnClickPrivacyPolicy);
    bind.Handler("OnClickDeleteAccount", &OptionPopup::OnClickDeleteAccount);
    bind.Handler("OnGameExit", &OptionPopup::OnGameExit);
}

void OptionPopup::PlayPopupInAnimation() {
    CheckFBAndSetButtons();
    SetSFX(DataManager::LocalOption().Option_SFX);
    SetBGM(DataManager::LocalOption().Option_BGM);
    DefaultPopup::PlayPopupInAnimation();
    cauidText->SetText(DataManager::GetCAUID());
    verText->SetText(fmt::format("v. {}", platform::AppVersion()));
}

void OptionPopup::CheckFBAndSetButtons() {
    const bool isConnected = Service<platform::Social>().IsLoggedIn();
    loginButtons->SetActive(!isConnected);
    fbDisonnectButton->SetActive(isConnected);
}

void OptionPopup::ToggleSFX() {
    SetSFX(!DataManager::LocalOption().Option_SFX);
}

void OptionPopup::ToggleBGM() {
    SetBGM(!DataManager::LocalOption().Option_BGM);
}

void OptionPopup::OnToggleSFX() {
    ToggleSFX();
    ReportSoundChange();
}

void OptionPopup::OnToggleBGM() {
    ToggleBGM();
    ReportSoundChange();
}

void OptionPopup::SetSFX(bool on) {
    btnSFXOn->SetActive(on);
    btnSFXOff->SetActive(!on);
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
    AudioController::SetCategoryVolume(AudioController::EffectCategory, on ? 1 : 0);
    DataManager::LocalOption().Option_SFX = on;
}

void OptionPopup::SetBGM(bool on) {
    btnBGMOn->SetActive(on);
    btnBGMOff->SetActive(!on);
    DataManager::StatisticInfo().IncreaseSoundStateChangeCount();
    AudioController::SetCategoryVolume(AudioController::MusicCategory, on ? 1 : 0);
    if (on) {
        AudioController::PlayMusic(DefineValues::BGM_Title);
    } else {
        AudioController::StopAll();
    }
    DataManager::LocalOption().Option_BGM = on;
}

void OptionPopup::OnConnectFB() {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    FacebookLogin::Instance()->FBLogin([](bool isLoggedIn) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        if (isLoggedIn) SceneController::ResetAndRestartGame();
    });
}

void OptionPopup::OnDisconnectFB() {
    // The restart drops the local record, and offline only a new player's could take its place.
    if (!NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return;
    FacebookLogin::Instance()->FBLogout();
    SceneController::ResetAndRestartGame();
}

void OptionPopup::OnShowFAQsClick() {
    Service<platform::Launcher>().OpenUrl(Service<platform::Settings>().Get("faq_url"));
}

void OptionPopup::OnClickPrivacyPolicy() {
    if (!privacyPanel) privacyPanel = Popups().PrivacyPolicyPopup.InstantiateInactive(Self());
    privacyPanel->SetActive(true);
}

void OptionPopup::OnClickDeleteAccount() {
    if (NetworkMessageFunctions::CheckNetworkStatusAndAlert())
        PopupManager::ShowPopup(Popups().PopupDeleteAccount);
}

void OptionPopup::OnGameExit() {
    Engine::Current().RequestQuit();
}

SOLVANTA_COMPONENT(OptionPopup);

}  // namespace solvanta
