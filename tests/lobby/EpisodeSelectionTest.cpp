// Going from episode to episode through the windows, against the stand-in server and its content host.
#include "framework/scene/SceneController.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using standin::Account;
using Fault = standin::MemoryHttp::Fault;

constexpr int SittingRoom = 10011, Kitchen = 10012, Garden = 10021, Pier = 20011;
constexpr char GardenBundle[] = "episodedata002-1";

class EpisodeSelection : public LobbyTest {
protected:
    EpisodeSelection() { framesPerSecond = 20; }

    // By default both fields hold 10012, so no later episode is open. With Garden, 10021 is
    // already open but the player still stands in Kitchen, which is the state of a player who is
    // behind.
    void EnterKitchen(int lastOpen = Kitchen) {
        EnterLobby(1, [lastOpen](Account& account) {
            account.currentCareer = Kitchen;
            account.lastCareer = lastOpen;
            account.coins = 9000;
        });
    }

    // Lasts until ClearFaults. Called before EnterKitchen, it also covers fetches that start on
    // entering the lobby.
    void FailGardenDownloads() {
        Network().Script({.match = GardenBundle, .times = Fault::Always, .status = 500});
    }

    // The first tap on Enter downloads, and the second enters.
    void DownloadAndEnter() { Drive("tap Enter \n expect-gone Download \n tap Enter \n skip-cutscene"); }

    // The start button must be back with no selection window over it, and the client and the
    // server's account must agree on the episode. The pause gives a window that opens late time to
    // show up.
    void ExpectIn(int code) {
        Drive("expect Button_GameStart \n wait 1 \n expect-gone Row 0 \n expect-gone CareerTab 0");
        EXPECT_EQ(DataManager::CurrentEpisodeCode(), code);
        const Account account = Server().GetAccount();
        EXPECT_EQ(code == Pier ? account.currentSpecial : account.currentCareer, code);
    }
};

TEST_F(EpisodeSelection, AClearedEpisodeOpensTheNextWhichIsDownloadedAndEntered) {
    FailGardenDownloads();  // Or else it would be fetched ahead of time.
    Server().EditAccount([](Account& account) { account.currentCareer = Kitchen; });
    Drive("account slots 9");
    EnterKitchen();
    Drive(
        "build-slot \n skip-cutscene \n tap Claim \n tap ReviewPopup/Close \n tap Share \n expect "
        "CareerWindow");
    Drive("expect Complete \n expect-gone Lock 0 \n expect-text CareerWindow The Cliff Garden \n wait 5");

    Network().ClearFaults();
    // The delay keeps the download running while the second tap on Enter lands. That tap must not
    // enter; the third, after Download is gone, starts the cutscene.
    Network().Script({.match = GardenBundle, .delaySeconds = 2});
    Drive(
        "tap Enter \n expect Download \n tap Enter \n expect-gone Download \n tap Enter \n expect Cutscene");
    Drive("wait 1 \n expect-gone Button_GameStart 0 \n skip-cutscene");
    ExpectIn(Garden);

    // No episode is picked after the restart, so Garden has to come from what was saved.
    Drive("restart \n login \n await-lobby");
    ExpectIn(Garden);
}

TEST_F(EpisodeSelection, GoesToTheSpecialEpisodeAndBack) {
    EnterKitchen();
    Drive("expect Episodes/New \n tap Episodes \n tap CareerTab \n expect SpecialTab/New \n tap SpecialTab");
    Drive("expect-text SpecialWindow Lantern Night \n expect-gone CareerWindow 0");
    DownloadAndEnter();
    ExpectIn(Pier);

    Drive("tap Episodes \n expect SpecialWindow \n expect SpecialTab/On \n tap CareerTab \n tap Enter");
    ExpectIn(Kitchen);
    // Five taps on Episodes or a tab came before this, yet only four openings are due.
    EXPECT_EQ(CountLogged("OnOpenEpisodeSelect"), 4)
        << "A tab that is switched on from code opens its window once.";
}

TEST_F(EpisodeSelection, ABeginnerHasNoTabsAndALockedCardRefuses) {
    EnterLobby();
    Drive(
        "tap Episodes \n expect Enter \n expect-gone CareerTab 0 \n tap Lock \n wait 1 \n expect-gone Enter "
        "0");
    Drive("tap-at 0 -380 \n wait 1 \n expect CareerWindow \n back");
    ExpectIn(SittingRoom);
}

TEST_F(EpisodeSelection, AFailedDownloadLeavesTheOldEpisodeAndCanBeTriedAgain) {
    FailGardenDownloads();
    EnterKitchen(Garden);
    Drive("tap Episodes");
    // The first pass meets a server that answers 500, the second has no connection at all. Both
    // must end in the same popup and leave the window open for another try.
    for (const std::string network : {"on", "off"}) {
        Drive("network " + network);
        Drive("tap Enter \n expect PopUpConnectionLost \n expect-text Download Offline \n wait 1 \n back");
        Drive("expect-gone PopUpConnectionLost \n expect CareerWindow");
    }
    Drive("network on \n tap CareerWindow/Close");
    ExpectIn(Kitchen);

    Network().ClearFaults();
    Drive("tap Episodes");
    DownloadAndEnter();
    ExpectIn(Garden);
}

TEST_F(EpisodeSelection, OpensByItselfOnceARunForAPlayerWhoIsBehind) {
    EnterKitchen(Garden);
    Drive("restart \n login");
    ClosePopupsUntilQuiet();
    Drive("tap CareerWindow/Close");
    // A reload stays within the run that the restart began, so the window closed above must not
    // open again.
    SceneController::ReloadScene();
    Drive("expect-scene _2_Lobby");
    ClosePopupsUntilQuiet();
    EXPECT_FALSE(Shows("CareerWindow"));
}

}  // namespace
}  // namespace solvanta::test
