/*
 * Looks at the screen four times a second and presses whatever leads on, until the lobby is at
 * rest or, if asked for, a board can be played. Run owns the loop and decides when the goal is
 * reached; Act picks one thing to do for a look. TapAtRest remembers a position from one look to
 * the next, so most presses take two looks. The counters tell a quiet lobby from a pause between
 * two popups, and a dead end from a show that is still running.
 */
#include "drive/journey/WayHome.h"

#include "board/Managers.h"
#include "drive/Driver.h"
#include "drive/Screen.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/lobby/Decorating.h"
#include "drive/lobby/Lobby.h"
#include "framework/popup/PopupManager.h"
#include "level/IngameStateManager.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "lobby/tutorial/TutorialManager.h"

namespace solvanta::drive {
namespace {

// Of those that take a tap, the first is the one to press.
constexpr std::array WaysOn{
    "TestAd/Close",
    "TestStore/Cancel",
    "TestLogin/Cancel",
    "TestConsent/Accept",
    "IngameQuitPopUp/GiveUp",
    "IngameOptionPopUp/Quit",
    "ExitPopup/Stay",
    "Claim",
    "Close",
    "ButtonClose",
    "Collect",
    "LevelStartSlidePopUp/TapCatcher",
    "PopUpLevelSuccess/Continue",
    "Skip",
    "LoginScene/Start",
};

// One search for the way. Its memory of positions and counts starts afresh with each object, so an
// instance is meant for one Run.
class Homing {
public:
    Homing(Driver& driver, bool stopsAtBoard) : driver(driver), stopsAtBoard(stopsAtBoard) {}

    bool Run() {
        // Counts the waits between looks and not the time that taps take: 180 / 0.25 allows 720
        // looks.
        for (double spent = 0; spent < LongestWay; spent += LookEvery) {
            // Asked before anything is pressed, because Act would tap Pause and give up the very
            // level that was wanted.
            if (stopsAtBoard && IsBoardInPlay()) return true;
            // A single look without the HUD starts the count again, so a popup that opens late is
            // still dealt with.
            quietLooks = IsHudReady() ? quietLooks + 1 : 0;
            // Needs four ready looks in a row, which span three waits or 0.75 seconds. During a
            // tutorial the quiet lobby is not the end, and the start button is tried instead.
            if (quietLooks >= LooksToBeSure && !TutorialManager::IsTutorialInProgress()) return false;
            if (quietLooks == 0) Act();

            // The lobby's tutorial ends in the level's start popup, and lets nothing else be tapped.
            if (quietLooks >= LooksToBeSure) TapAtRest("Button_GameStart");
            driver.Wait(LookEvery);
        }
        throw DriveError("found no way to the lobby (" + DescribeScreen() + ")");
    }

private:
    static constexpr double LookEvery = 0.25;
    static constexpr double LongestWay = 180;
    static constexpr int LooksToBeSure = 4;
    // Comes to 40 * 0.25 = 10 seconds.
    static constexpr int LooksBeforeBackKey = 40;  // Longer than any show that ends by itself.

    // A level whose outcome is known no longer counts, even while its board is still on screen. A
    // tutorial does count, though the state may not be PLAY yet.
    static bool IsBoardInPlay() {
        return IsInLevel() && !PopupManager::AreThereActivePopups() && !LevelOutcome() &&
               (State().GetGameState() == IngameStateManager::GAME_STATE::PLAY ||
                Tutorial().IsTutorialState());
    }

    void Act() {
        // In a tutorial Play has to win over the buttons in WaysOn, since closing the start popup
        // would undo the step that the tutorial asks for.
        const bool isPlayNext = TutorialManager::IsTutorialInProgress() && FindTap("LevelStartPopup/Play");
        // The order matters, as the first that returns true ends the look. Pause comes last
        // because it leads to giving up the level, which is right only when nothing else is left
        // to do.
        if (isPlayNext ? TapAtRest("LevelStartPopup/Play")
                       : TapWayOn() || FollowTutorial() || TapAtRest("Pause")) {
            idleLooks = 0;
        } else if (++idleLooks % LooksBeforeBackKey == 0) {
            // Pressed at every fortieth idle look in a row, so a screen that ignores the key once
            // gets it again 10 seconds later.
            driver.Back();
        }
    }

    bool TapWayOn() {
        // Stops at the first name that is found, even if it is still moving and was not tapped, so
        // a button further down the list cannot be pressed ahead of it.
        return std::ranges::any_of(WaysOn, [this](const char* name) { return TapAtRest(name); });
    }

    bool FollowTutorial() {
        if (IsInLevel() && Tutorial().IsTutorialState()) {
            // Without a point to tap this still reports success: the tutorial is talking, and
            // neither Pause nor the back key should cut it short.
            if (const std::optional<Vec2> point = TutorialTap()) driver.TapAt(*point);
            return true;
        }
        if (!TutorialManager::IsTutorialInProgress()) return false;
        // With no pin on screen the tutorial is at its shop or its choice of variants, so those
        // buttons are tried.
        if (!FindTap("Pin")) return TapAtRest("Offer") || TapAtRest("Chooser/Confirm");
        DragPinToSpot(driver);
        return true;
    }

    // True when the object takes taps. One that moves is left for the next look: the tap could hit a
    // neighbour that costs money.
    bool TapAtRest(std::string_view name) {
        constexpr float Wobble = 15;
        const std::optional<Vec2> point = FindTap(name);
        if (!point) return false;
        // The first sighting is only remembered. If a button is at (100, 200) and then at (109,
        // 212), it has moved 15 and is tapped; at (120, 200) it has moved 20 and is remembered
        // anew.
        const std::optional<Vec2> before = std::exchange(lastSeenAt, point);
        if (before && glm::distance(*before, *point) <= Wobble) {
            // Forgotten after a tap, so that the next one again needs two sightings.
            lastSeenAt.reset();
            driver.TapAt(*point);
        }
        return true;
    }

    Driver& driver;
    bool stopsAtBoard;
    std::optional<Vec2> lastSeenAt;
    int quietLooks = 0;
    int idleLooks = 0;
};

}  // namespace

void GoHome(Driver& driver) {
    // The result can be ignored, since Run returns true only when it may stop at a board.
    Homing(driver, false).Run();
}

bool GoHomeOrToBoard(Driver& driver) {
    return Homing(driver, true).Run();
}

}  // namespace solvanta::drive
