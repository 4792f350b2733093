/*
 * Plays levels to a win and checks what the win brings: coins, jewels, lives, mission boxes and ad
 * breaks. Tests that need the small uniform board call Arrive first, then go through Play and Win,
 * and leave by LeaveClearPopup or by the popup button under test. Client totals are compared with
 * fixed sums and then, through ExpectServerAgrees, with the server's account, so the network has
 * to be on by that point.
 */
#include <fmt/format.h>

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "data/time/TimeManager.h"
#include "levelflow/LevelFlowTest.h"
#include "levelflow/result/Interstitials.h"
#include "levelflow/result/LevelResultChecker.h"
#include "levelflow/result/PopUpLevelSuccess.h"
#include "lobby/mission/MissionState.h"

namespace solvanta::test {
namespace {

using Clear = LevelFlowTest;

constexpr int StartCoins = 300;
constexpr int ClearCoins = 76;  // With no moves left.

TEST(PlayTime, IsRoundedToSecondsAndThenUpToTens) {
    // Two roundings in a row: 10.6 becomes 11 and then 20, while 10.5 becomes 10 and stays there.
    // A half second goes down in both cases here, so 0.5 reports 0.
    for (const auto& [seconds, reported] : {std::pair{0.0, 0}, {0.5, 0}, {1.0, 10}, {10.5, 10}, {10.6, 20}}) {
        EXPECT_EQ(RoundedPlayTime(seconds), reported) << seconds;
    }
}

TEST_F(Clear, TheFirstTenLevelsArePlayedInARow) {
    // No Arrive here, so the levels are the ones the server already holds, not the small test
    // board.
    Drive("lobby");
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // Read before Play, so the difference after the win is exactly what the popup must show as
        // earned.
        const int coins = Player().coin;
        Play();
        EXPECT_EQ(Lives(), 4);
        Drive("autoplay \n expect PopUpLevelSuccess \n tap PopUpLevelSuccess/Skip");
        Drive(fmt::format("expect-text PopUpLevelSuccess/Earned {}", Player().coin - coins));
        LeaveClearPopup();

        ASSERT_EQ(Player().GetCurrentGameLevel(), level + 1);
        EXPECT_EQ(Lives(), 5);
        ExpectServerAgrees();
    }
}

TEST_F(Clear, JewelsDoubleTheCoinsOnce) {
    Arrive(QuietLevel);
    Play();
    Win();
    Drive("tap PopUpLevelSuccess/Double");
    const auto popup = FindOfType<PopUpLevelSuccess>();
    // The tap has already doubled the coins. These direct calls stand for late or repeated input
    // and must add nothing: 300 + 2 * 76 = 452 coins, 100 - 10 = 90 jewels and a single request.
    popup->AddCoinByJewel();
    popup->OnShowADFor2XCoin();
    popup->Skip();
    Drive("await-lobby");

    EXPECT_EQ(Player().coin, StartCoins + 2 * ClearCoins);
    EXPECT_EQ(Player().cash, 90);
    EXPECT_EQ(Sent("/game/end_extra_coins").size(), 1u);
    ExpectServerAgrees();
}

TEST_F(Clear, AnAdRaisesTheCoinsOnlyWhenWatchedToItsEnd) {
    Arrive(QuietLevel);
    Play();
    Win();
    Drive("tap PopUpLevelSuccess/Watch \n tap TestAd/Close");
    EXPECT_EQ(Player().coin, StartCoins + ClearCoins);

    WatchAd("PopUpLevelSuccess/Watch");
    Drive("await-lobby");
    // The multiplication comes first: 76 * 3 / 2 = 114, for 414 coins in total. The ad that was
    // closed early left the sum at 376.
    EXPECT_EQ(Player().coin, StartCoins + ClearCoins * 3 / 2);
    ExpectServerAgrees();
}

TEST_F(Clear, GivingUpAfterTheWinOnlyLeavesAndALateReplyStillCredits) {
    Arrive(QuietLevel);
    Play();
    // The delay must outlast the way back to the lobby, so that the coins are still missing there
    // and arrive during the wait below.
    Network().Script({.match = "/game/end", .delaySeconds = 4.9});
    Win();
    Drive("back \n tap IngameOptionPopUp/Quit \n tap IngameQuitPopUp/GiveUp \n expect-scene _2_Lobby");
    EXPECT_EQ(Player().coin, StartCoins) << "the reply should still be on its way";

    Wait(3);
    EXPECT_EQ(Player().coin, StartCoins + ClearCoins);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Sent("/game/end").size(), 1u);
    ExpectServerAgrees();
}

TEST_F(Clear, AnOfflineWinIsDeliveredLater) {
    Arrive(QuietLevel);
    Drive("network off");
    Play();
    Win();
    Drive("tap PopUpLevelSuccess/Double \n await-lobby");
    EXPECT_EQ(Player().coin, StartCoins + 2 * ClearCoins);
    // The server still has the old level, which shows that the client credited the win by itself.
    // After the restart the totals must be the same, not credited a second time.
    EXPECT_EQ(Server().GetAccount().level, QuietLevel);

    Drive("network on \n restart \n lobby");
    EXPECT_EQ(Player().GetCurrentGameLevel(), QuietLevel + 1);
    EXPECT_EQ(Player().coin, StartCoins + 2 * ClearCoins);
    EXPECT_EQ(Player().cash, 90);
    EXPECT_EQ(Lives(), 5);
    ExpectServerAgrees();
}

TEST_F(Clear, TheWinThatEndsAMissionStepOpensItsBox) {
    Arrive(21);
    for (int win = 0; win < 3; ++win) {
        Play();
        Win();
        LeaveClearPopup();
    }
    EXPECT_EQ(Sent("/ev_short_mission/reward").size(), 1u);
    EXPECT_EQ(Player().GetItemCount(standin::Good::PunchGun), 4);
    ExpectServerAgrees();
}

TEST_F(Clear, AnAdBreakIsDueEveryEighthWinButNeverForAPayer) {
    Arrive(45);
    const auto breaksIn = [](int wins) {
        int breaks = 0;
        for (int win = 0; win < wins; ++win) {
            // The check sets the flag anew for each win. Seven wins give no break; the next nine
            // are wins 8 to 16 and contain two, at 8 and 16.
            Interstitials::CheckAfterClear();
            breaks += ZezuVirurGlobalDataStorage::Instance()->canShowInterstitialAD;
        }
        return breaks;
    };
    EXPECT_EQ(breaksIn(7), 0);
    EXPECT_EQ(breaksIn(9), 2);
    Player().AddPayCount();
    EXPECT_EQ(breaksIn(16), 0);
}

TEST_F(Clear, AnAdBreakThatWasShownDoesNotComeBackAfterALoss) {
    Arrive(45);
    const auto run = ZezuVirurGlobalDataStorage::Instance();
    // Makes the coming win the eighth, the one that brings a break.
    run->levelSuccessTotalCount = 7;
    Play();
    Win();
    Drive("tap PopUpLevelSuccess/Continue \n tap PopUpLevelSuccess/Continue");
    Drive("tap TestAd/Close \n await-lobby");

    Play();
    Drive("tap Pause \n tap IngameOptionPopUp/Quit \n tap IngameQuitPopUp/GiveUp");
    Drive("expect-scene _2_Lobby \n wait 1");
    EXPECT_EQ(run->interstitialShowCount, 1);
}

TEST_F(Clear, ReplayingAMissionGoalOpensNoBox) {
    Arrive(LastLevel + 1);
    Player().GetSTMData().stmGoalLevels = {LastLevel, LastLevel + 5, LastLevel + 12};
    TimeManager::Add("stm_timer", 600);
    // Without a running mission the empty request list at the end would prove nothing.
    ASSERT_TRUE(IsMissionRunning(LastLevel));

    Drive("popup LevelStartPopup \n tap LevelStartPopup/Play");
    AwaitBoard();
    Win();
    Drive("tap PopUpLevelSuccess/Continue \n await-lobby");
    EXPECT_TRUE(Sent("/ev_short_mission/reward").empty());
}

}  // namespace
}  // namespace solvanta::test
