/*
 * Refreshes the account buttons, sound switches, user ID and version whenever the popup animates
 * in, then serves its buttons. Sound presses go through SoundSwitches, which stores the option and
 * then reports it. Connecting or disconnecting the social account ends in a restart of the game,
 * so the buttons are not updated after such a change.
 */
#include "startup/options/OptionPopup.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/popup/LinkPopup.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "platform/Social.h"
#include "services/social/FacebookLogin.h"

namespace solvanta {

void OptionPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    switches.Bind(bind);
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
    // More than a redraw: this also sets both volumes and starts or stops the music to match the
    // stored options.
    switches.Apply();
    DefaultPopup::PlayPopupInAnimation();
    cauidText->SetText(DataManager::GetCAUID());
    verText->SetText(fmt::format("v. {}", platform::AppVersion()));
}

// Shows exactly one of the two: the login buttons without a social session, the disconnect button
// with one.
void OptionPopup::CheckFBAndSetButtons() {
    const bool isConnected = Service<platform::Social>().IsLoggedIn();
    loginButtons->SetActive(!isConnected);
    fbDisonnectButton->SetActive(isConnected);
}

void OptionPopup::ToggleSFX() {
    switches.ToggleSFX();
}

void OptionPopup::ToggleBGM() {
    switches.ToggleBGM();
}

void OptionPopup::OnToggleSFX() {
    ToggleSFX();
    // Comes after the toggle because the report reads the change count, which the toggle has just
    // raised.
    switches.ReportChange();
}

void OptionPopup::OnToggleBGM() {
    ToggleBGM();
    switches.ReportChange();
}

void OptionPopup::OnConnectFB() {
    UILoadingBlocker::Instance()->ShowLoadingBlocker(false);
    // The callback captures nothing, so it does not depend on this popup still existing when the
    // login answers. A failed login only lifts the blocker, and the game goes on without a
    // restart.
    FacebookLogin::Instance()->FBLogin([](bool isLoggedIn) {
        UILoadingBlocker::Instance()->CloseLoadingBlocker();
        if (isLoggedIn) SceneController::ResetAndRestartGame();
    });
}

void OptionPopup::OnDisconnectFB() {
    // The restart drops the local record, and offline only a new player's could take its place.
    if (!NetworkMessageFunctions::CheckNetworkStatusAndAlert()) return;
    // The logout comes before the restart, or the restarted game would still find the old social
    // session.
    FacebookLogin::Instance()->FBLogout();
    SceneController::ResetAndRestartGame();
}

void OptionPopup::OnShowFAQsClick() {
    LinkPopup::Open(Service<platform::Settings>().Get("faq_url"));
}

void OptionPopup::OnClickPrivacyPolicy() {
    // Created inactive, so that the first press and later ones both show the panel through
    // SetActive. Closing it only deactivates it, and the same object is used again.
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
