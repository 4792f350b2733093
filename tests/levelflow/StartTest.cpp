/*
 * Covers the way into a level: reading its goals, choosing boosters, the ad for extra moves and
 * the start itself. What a start costs is checked at several points, because lives, boosters and
 * the /game/start request must each be charged once, and not at all when the start fails or the
 * popup is closed. Lives begin at 5, and a level left without a win keeps the one it took.
 */
#include "data/state/GameGlobalData.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/LevelFlowTest.h"
#include "levelflow/goals/GoalList.h"
#include "levelflow/start/LevelStartPopup.h"

namespace solvanta::test {
namespace {

using Start = LevelFlowTest;
using standin::Good;

TEST(GoalText, IsReadUpToItsFirstEmptyItem) {
    using enum GoalCodes;
    EXPECT_EQ(ParseGoalData("b1_20/ot_5/", Plain), (GoalList{{"b1", 20}, {"ot", 5}}));
    // The empty item between the two slashes ends the reading, so ot is lost. An item without an
    // amount, as in the next case, is merely skipped.
    EXPECT_EQ(ParseGoalData("b1_20//ot_5", Plain), (GoalList{{"b1", 20}}));
    EXPECT_EQ(ParseGoalData("b1/ot_5", Plain), (GoalList{{"ot", 5}}));
    // With MayHoldUnderscore the last underscore separates the amount. Plain takes the first two
    // parts and ignores the rest.
    EXPECT_EQ(ParseGoalData("x_3_7", MayHoldUnderscore), (GoalList{{"x_3", 7}}));
    EXPECT_EQ(ParseGoalData("x_3_7", Plain), (GoalList{{"x", 3}}));
}

TEST_F(Start, OnlyBoostersThatShowAsChosenAreTaken) {
    Arrive(StreakLevel);
    OpenStartPopup();
    // Choosing a booster lowers the stock on show from 2 to 1, but closing the popup gives it
    // back.
    Drive(
        "tap LevelStartPopup/Rocket \n expect-text Rocket/Stock 1 \n tap LevelStartPopup/Close \n "
        "await-lobby");
    OpenStartPopup();
    // Wild is tapped twice and so ends up not chosen. TNT alone goes into the level and is the one
    // item charged.
    Drive(
        "expect-text Rocket/Stock 2 \n tap LevelStartPopup/TNT \n tap LevelStartPopup/Wild \n tap "
        "LevelStartPopup/Wild");
    Drive("tap LevelStartPopup/Play");
    AwaitBoard();

    EXPECT_EQ(Level().GetStartItemCount(), 1);
    EXPECT_EQ(Player().GetItemCount(Good::Rocket), 2);
    EXPECT_EQ(Player().GetItemCount(Good::Tnt), 1);
    EXPECT_EQ(Player().GetItemCount(Good::Wild), 2);
    ExpectServerAgrees();
}

TEST_F(Start, AMissingBoosterIsSoldAndAnUnlimitedOneRunsOut) {
    Server().EditAccount([](standin::Account& account) { account.items[Good::Rocket] = 0; });
    Arrive(StreakLevel);
    // Lasts 12 seconds: long enough to be chosen, short enough to run out while the popup is still
    // open.
    Player().AddUnlimitedItem(Good::Tnt, 12);
    OpenStartPopup();
    const auto storage = ZezuVirurGlobalDataStorage::Instance();

    Drive("expect TNT/Unlimited \n tap LevelStartPopup/TNT");
    EXPECT_TRUE(storage->HasTimeLimitBooster());
    EXPECT_FALSE(storage->HasNormalBooster());

    Drive("tap LevelStartPopup/Rocket \n tap PopUpBoosterShop/Buy \n expect-text Rocket/Stock 3");
    EXPECT_EQ(Player().cash, 55);

    // The choice ends with the time limit and doesn't fall back on the player's own stock, which
    // stays at 2.
    Drive("expect-gone TNT/Unlimited \n expect-gone TNT/Chosen \n expect-text TNT/Stock 2");
    EXPECT_FALSE(storage->HasTimeLimitBooster());
    ExpectServerAgrees();
}

TEST_F(Start, AWatchedAdAddsThreeMovesAndAFailedOneStillStarts) {
    Arrive(StreakLevel);
    OpenStartPopup();
    Drive("tap LevelStartPopup/Watch \n tap TestAd/Close");
    AwaitBoard();
    // An ad closed early still starts the level, but with the plain 4 moves.
    EXPECT_EQ(Level().GetMoveCount(), Moves);

    Level().LevelFinish();
    Drive("await-lobby");
    OpenStartPopup();
    WatchAd("LevelStartPopup/Watch");
    AwaitBoard();
    Wait(2);
    EXPECT_EQ(Level().GetMoveCount(), Moves + 3);
    // Two starts and no win: 5 - 2 = 3.
    EXPECT_EQ(Lives(), 3);
}

TEST_F(Start, APopupStartsOnceAndABrokenLevelCostsNoLife) {
    Arrive(QuietLevel);
    // A copy by value, so the good data survives the update with the broken one and can be put
    // back.
    const LevelData sound = *DataManager::LevelData().GetNowLevelData();
    LevelData broken = sound;
    broken.goal_data = "nonsense_3/";
    DataManager::LevelData().UpdateLevelData(broken);
    OpenStartPopup();
    Drive("tap LevelStartPopup/Play \n tap ErrorPopup/Ok \n await-lobby");
    EXPECT_EQ(Lives(), 5);

    DataManager::LevelData().UpdateLevelData(sound);
    OpenStartPopup();
    const auto popup = FindOfType<LevelStartPopup>();
    Drive("tap LevelStartPopup/Play");
    // A second start from the same popup must do nothing. One life, one play and one request show
    // that neither this call nor the broken attempt was charged.
    popup->OnStartLevel();
    AwaitBoard();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(GameGlobalData::Get().playCount, 1);
    EXPECT_EQ(Sent("/game/start").size(), 1u);
}

TEST_F(Start, NeedCoinLeadsToTheStartPopupOnlyWithTheLevelAtHand) {
    Arrive(QuietLevel);
    Drive("popup PopupNeedCoin \n tap PopupNeedCoin/Play \n tap LevelStartPopup/Close \n await-lobby");

    // With the list empty, a new current level and no network, the level is neither at hand nor to
    // be fetched.
    DataManager::LevelData().levelDataList.clear();
    Player().SetCurrentGameLevel(QuietLevel + 1);
    Drive("network off \n popup PopupNeedCoin \n tap PopupNeedCoin/Play \n expect PopUpConnectionLost");
    EXPECT_FALSE(FindOfType<LevelStartPopup>());
}

TEST_F(Start, ARandomReplayPaysButLeavesTheLevelWhereItIs) {
    Arrive(LastLevel + 1);
    Drive("popup PopUpRandomLevelStart \n tap PopUpRandomLevelStart/Play");
    AwaitBoard();
    const int coins = Player().coin;
    Win();
    LeaveClearPopup();

    EXPECT_GT(Player().coin, coins);
    EXPECT_EQ(Player().GetCurrentGameLevel(), LastLevel + 1);
    // The replay pays coins, but neither the level nor a mission moves on.
    EXPECT_TRUE(Sent("/ev_short_mission/reward").empty());
    ExpectServerAgrees();
}

}  // namespace
}  // namespace solvanta::test
