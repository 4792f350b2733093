/*
 * Brings the driven game from the title screen to a lobby that takes taps, by polling what the
 * screen shows. LogIn builds on PressStart, and EnterLobby runs LogIn and then AwaitQuietLobby.
 * EnterLobby edits the server's account before any of this, so that the change is in place when
 * the login happens.
 */
#include "drive/lobby/Lobby.h"

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/core/Time.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/BackButtonHandler.h"
#include "lobby/hud/UILobbyMain.h"
#include "standin/server/Server.h"
#include "startup/login/LoginScene.h"

namespace solvanta::drive {
namespace {

constexpr char ConsentButton[] = "TestConsent/Accept";
constexpr char StartButton[] = "LoginScene/Start";

bool IsInLobby() {
    // The lobby's instance is not enough by itself: a scene switch may still be running, or the
    // login scene may still exist.
    return UILobbyMain::Instance() && !SceneController::IsSwitching() && !FindOfType<LoginScene>();
}

}  // namespace

bool IsHudReady() {
    return IsInLobby() && !PopupManager::AreThereActivePopups() && FindTap("Button_GameStart");
}

void PressStart(Driver& driver) {
    driver.WaitUntil([] { return Shows(ConsentButton) || Shows(StartButton); }, "the title screen");
    if (Shows(ConsentButton)) driver.Tap(ConsentButton);
    driver.Tap(StartButton);
}

void LogIn(Driver& driver) {
    PressStart(driver);
    driver.WaitUntil(IsInLobby, "the lobby");
}

void AwaitQuietLobby(Driver& driver) {
    constexpr double QuietSeconds = 0.6;  // The HUD takes half a second to slide in.
    driver.WaitUntil(IsInLobby, "the lobby");
    double busyAt = Time::Now();
    // The variable busyAt holds the time of the last poll that found the HUD not ready, so a popup
    // that comes 0.4 seconds into the calm starts the 0.6 seconds over. Such a poll also closes
    // the active popup or, when there is none, runs the back button's handlers.
    const auto isQuiet = [&] {
        if (IsHudReady()) return Time::Now() - busyAt >= QuietSeconds;
        busyAt = Time::Now();
        if (const auto popup = PopupManager::GetActivePopup()) {
            popup->Close();
        } else {
            BackButtonHandler::Instance()->ExecuteAll();
        }
        return false;
    };
    driver.WaitUntil(isQuiet, "a quiet lobby");
}

void EnterLobby(Driver& driver, int level) {
    driver.App().Server().EditAccount([level](standin::Account& account) {
        if (level > 0) account.level = level;
        account.pendingTutorials.clear();
        account.Progress(account.currentCareer).prologuePlayed = true;
    });
    LogIn(driver);
    AwaitQuietLobby(driver);
}

}  // namespace solvanta::drive
