/*
 * Loses levels and follows each way on from there: buying moves, watching an ad, retrying or
 * leaving. Lose forces the result and stops at the first popup, LevelFailSlidePopup; closing it
 * leads through any further offers to PopUpLevelRestart. The tests watch the fail counters, the
 * lives and the number of /game/end requests, because one play can hold several losses but is
 * reported once.
 */
#include <fmt/format.h>

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "framework/popup/PopupManager.h"
#include "level/IngameDataStorage.h"
#include "levelflow/LevelFlowTest.h"
#include "levelflow/life/LifeOffer.h"
#include "levelflow/result/Interstitials.h"
#include "levelflow/result/LevelResultChecker.h"
#include "levelflow/streak/WinStreak.h"

namespace solvanta::test {
namespace {

using Fail = LevelFlowTest;

TEST_F(Fail, EachBundleIsDearerAndRicherUpToTheFourth) {
    // The five bundles cost 30 + 45 + 60 + 80 + 80 = 295 jewels, more than the default 100.
    Arrive(QuietLevel, 400);
    Play();
    for (const auto& [price, boosters] : {std::pair{30, 0}, {45, 1}, {60, 2}, {80, 3}, {80, 3}}) {
        SCOPED_TRACE(price);
        const int jewels = Player().cash;
        Lose();
        Drive(fmt::format("expect-text LevelFailSlidePopup/Buy/Amount {} \n tap LevelFailSlidePopup/Buy",
                          price));
        Driver().WaitUntil([&] { return Player().cash == jewels - price; }, "the jewels to be spent");
        EXPECT_EQ(std::ssize(ZezuVirurGlobalDataStorage::Instance()->NormalBoosters()), boosters);
        Drive("expect-gone LevelFailSlidePopup \n wait 4 \n await-board");
        // The purchase leaves 5 moves, whatever was in hand at the loss: not 4 + 5 in the first
        // round, nor 5 + 5 later.
        EXPECT_EQ(Level().GetMoveCount(), 5);
    }
    EXPECT_EQ(DataManager::StatisticInfo().current_level_fail_count, 5);

    Win();
    LeaveClearPopup();
    // Five losses were bought off within one play, so there is one report, and it carries the
    // number of purchases.
    ASSERT_EQ(Sent("/game/end").size(), 1u);
    EXPECT_EQ(Sent("/game/end")[0]["addMove5"].AsInt(), 5);
    ExpectServerAgrees();
}

// The boosters of a bundle land while play goes on. A level lost meanwhile is lost once, not again when
// they have landed.
TEST_F(Fail, ALossWhileABundlesBoostersLandOffersOnce) {
    Arrive(QuietLevel, 400);
    Play();
    // Skips the first bundle, which has no boosters, so that some are still landing when the
    // second loss comes.
    IngameDataStorage::Instance()->currentBuyMovePhase = 2;
    Lose();
    Drive("tap LevelFailSlidePopup/Buy");
    Driver().WaitUntil([] { return Level().GetMoveCount() == 5; }, "the moves to be added");
    // Called directly, as soon as the moves are there. Any wait before it would let the boosters
    // land first.
    Level().ClickTempFail();
    Drive("tap LevelFailSlidePopup/Close \n expect PopUpIngameMoveRewardAD \n wait 2");
    EXPECT_EQ(Level().GetGameState(), IngameStateManager::GAME_STATE::FAIL);
    EXPECT_EQ(DataManager::StatisticInfo().current_level_fail_count, 2);
}

TEST_F(Fail, TheAdIsOfferedOnEveryOtherPassAndARetryStartsAfresh) {
    Arrive(QuietLevel);
    Play();
    // Credits one of the two pieces the goal asks for. The taps below use up all 4 moves without
    // adding to it, so the popup shows 1 left.
    Level().UpdateCollectGoals("b1", 1);
    for (int move = 0; move < Moves; ++move) Drive("await-board \n tap-cell 0 3");
    Drive("expect-text LevelFailSlidePopup/Goal1 1 \n tap LevelFailSlidePopup/Close");
    WatchAd("PopUpIngameMoveRewardAD/Watch");
    AwaitPopupsClosed();
    EXPECT_EQ(Level().GetMoveCount(), 3);

    // Second loss of the same play: closing the popup goes straight to the restart, with no ad
    // offer between. The loss after the retry gets the offer again.
    Lose();
    Drive(
        "tap LevelFailSlidePopup/Close \n tap PopUpLevelRestart/Play \n expect-text "
        "LevelStartSlidePopUp/Goal1 2");
    AwaitBoard();
    EXPECT_EQ(Level().GetMoveCount(), Moves);
    // The first start and the retry took one life each: 5 - 2 = 3. Going on with the ad's 3 moves
    // took none.
    EXPECT_EQ(Lives(), 3);

    Lose();
    Drive(
        "tap LevelFailSlidePopup/Close \n tap PopUpIngameMoveRewardAD/Close \n tap PopUpLevelRestart/Close "
        "\n await-lobby");
    EXPECT_EQ(Lives(), 3);
    // One report for each of the two plays, although there were three losses.
    EXPECT_EQ(Sent("/game/end").size(), 2u);
    ExpectServerAgrees();
}

TEST_F(Fail, TheStreakGetsAnOfferOfItsOwnAndItsLossIsMournedOnce) {
    Arrive(StreakLevel);
    Play();
    Win();
    LeaveClearPopup();
    Drive("expect PartyTimeGage/Star1 \n expect-gone PartyTimeGage/Star2");
    OpenStartPopup();
    Drive("expect PartyCat/Gift \n tap LevelStartPopup/Play");
    AwaitBoard();
    EXPECT_EQ(Level().GetStartItemCount(), 1);

    Lose();
    Drive("tap LevelFailSlidePopup/Close \n tap PopUpPartyTimeBuyMove/Buy");
    AwaitPopupsClosed();
    EXPECT_EQ(Level().GetMoveCount(), 5);
    // Buying moves keeps the streak alive; it drops to 0 once both later offers are turned down.
    EXPECT_EQ(WinStreak::Step(), 1);

    Lose();
    Drive(
        "tap LevelFailSlidePopup/Close \n tap PopUpPartyTimeBuyMove/Close \n tap "
        "PopUpIngameMoveRewardAD/Close");
    Drive("expect PopUpLevelRestart/PartyCat/Lost \n tap PopUpLevelRestart/Close \n await-lobby");
    OpenStartPopup();
    Drive("expect LevelStartPopup/Tavi");
    EXPECT_EQ(WinStreak::Step(), 0);
    EXPECT_EQ(Server().GetAccount().streak.step, 0);
    ExpectServerAgrees();
}

TEST_F(Fail, AnAdOfferThatLosesTheNetworkGoesOnToTheRestart) {
    Arrive(QuietLevel);
    Play();
    Lose();
    // The network goes off with the offer already open, so the failure comes from the Watch
    // button. Reaching the lobby is the whole check; the server can't be compared while offline.
    Drive("tap LevelFailSlidePopup/Close \n expect PopUpIngameMoveRewardAD \n network off");
    Drive(
        "tap PopUpIngameMoveRewardAD/Watch \n tap PopUpConnectionLost/Ok \n tap PopUpLevelRestart/Close \n "
        "await-lobby");
}

TEST_F(Fail, ARetryWithoutLivesOffersThemAndTheBackKeyThenLeaves) {
    Arrive(QuietLevel);
    // With the bonus still open, the retry would bring up BonusLifePopup, not the purchase.
    LifeOffer::MarkBonusClaimed();
    // Play takes this last life, so the retry finds none. Leaving after the purchase must not cost
    // one of the new five.
    SetLives(1);
    Play();
    Lose();
    Drive("tap LevelFailSlidePopup/Close \n tap PopUpIngameMoveRewardAD/Close \n tap PopUpLevelRestart/Play");
    Drive("tap BuyLifePopup/Buy \n expect-gone BuyLifePopup \n wait 1 \n back \n await-lobby");
    EXPECT_EQ(Lives(), 5);
    ExpectServerAgrees();
}

TEST_F(Fail, GivingUpIsReportedButCountsAsNoFail) {
    Arrive(QuietLevel);
    Play();
    Drive(
        "tap Pause \n tap IngameOptionPopUp/Quit \n tap IngameQuitPopUp/Stay \n expect-gone IngameQuitPopUp");
    EXPECT_TRUE(Sent("/game/end").empty());

    Drive("tap Pause \n tap IngameOptionPopUp/Quit \n tap IngameQuitPopUp/GiveUp \n await-lobby");
    ASSERT_EQ(Sent("/game/end").size(), 1u);
    // No move was made, so all 4 remain. Giving up still costs the life, though the fail count
    // stays at 0.
    EXPECT_EQ(Sent("/game/end")[0]["remain_moves"].AsInt(), Moves);
    EXPECT_EQ(DataManager::StatisticInfo().current_level_fail_count, 0);
    EXPECT_EQ(Lives(), 4);
    ExpectServerAgrees();
}

TEST_F(Fail, AnAdBreakComesAtExactlyTheFifthFail) {
    Arrive(45);
    // A reference into the storage: assignments set the counter for the game, and later reads see
    // what the game made of it.
    int& fails = ZezuVirurGlobalDataStorage::Instance()->levelFailTotalCount;
    for (const int count : {4, 6}) {
        fails = count;
        Interstitials::CheckAfterFail();
        EXPECT_EQ(fails, count);
    }

    // The loss raises the count to 5, which brings the break and sets it back to 0. The check
    // alone, at 4 or 6, leaves the count as it is.
    fails = 4;
    Play();
    Lose();
    Drive("tap LevelFailSlidePopup/Close \n tap PopUpIngameMoveRewardAD/Close");
    Drive("tap TestAd/Close \n tap PopUpLevelRestart/Close \n await-lobby");
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(Sent("/ad/view").size(), 1u);
}

TEST_F(Fail, WaitsForTheLastCollectingEffectAndThenCountsOnce) {
    Arrive(QuietLevel);
    Play();
    const auto result = FindOfType<LevelResultChecker>();
    const Ref<Object> first = Object::Create("First"), second = Object::Create("Second");
    // Both effects must be registered before DoFail, which then holds the popup back until the
    // last of them is removed.
    result->AddCollectingEffect(first);
    result->AddCollectingEffect(second);
    result->DoFail();
    result->RemoveCollectingEffect(first);
    EXPECT_FALSE(PopupManager::AreThereActivePopups());

    result->RemoveCollectingEffect(second);
    Drive("expect LevelFailSlidePopup");
    EXPECT_EQ(DataManager::StatisticInfo().current_level_fail_count, 1);
}

}  // namespace
}  // namespace solvanta::test
