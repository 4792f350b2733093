// The rules that records and countdowns work out by themselves.
#include <gmock/gmock.h>

#include "data/DataFixture.h"
#include "data/time/DateNotifyer.h"
#include "data/time/Now.h"
#include "data/time/TimeManager.h"
#include "levelflow/life/LifeSystem.h"
#include "platform/RecordJson.h"

namespace solvanta::test {
namespace {

using testing::ElementsAre;
using Records = StageTest;

// The text is compared whole, so the order of the keys and their spelling, "totlaPurchaseCount"
// included, are part of the format. A renamed or moved field fails here.
TEST_F(Records, ThePlayerFileHasItsKeysInOrder) {
    UserInfoContainer user;
    // Adding to an item that the player does not have creates its entry. The count then appears
    // twice in the text, as item_cnt and as the value of the observer.
    user.myInfo.UpdateItemCount(2, 3);
    EXPECT_EQ(
        platform::ToJsonText(user),
        R"({"is_new":false,"myInfo":{"ca_uid":"","current_game_level":0,"coin":0,"cash":0,"avgPayPrice":"0.00",)"
        R"("spoRemainTime":0,"myItemList":[{"iid":2,"item_cnt":3,"expire_remain_time":0,"unlimitedItemEndDate":0,)"
        R"("itemCountObserver":{"value":3}}],"pay_count":0,"myLifeList":[],"mySTMData":{"isLoaded":false,)"
        R"("code":0,"stmGoalLevels":[],"stmClearLevels":[],"stmRemainTime":0,"stmEndDate":0,"isStarted":false,)"
        R"("clearedStep":0},"reg_date":""},"statisticInfo":{"current_level_fail_count":0,)"
        R"("current_level_success_count":0,"current_level_try_count":0,"boughtMove":0,"boughtStartPack":0,)"
        R"("bought5MoveCount":0,"ingameItemUseCount":0,"lastPlayedLevel":0,"starter_back_last_close_day":0,)"
        R"("level_try_all_count_this_session":0,"clickedReviewButton":false,"purchase":{"totlaPurchaseCount":0,)"
        R"("totlaPurchaseJewelCount":0}},"lifeData":{"life_count":0,"remainTime":0,"unlimitedLifeEndDate":0,)"
        R"("lastUpdatedDate":0},"tutorialProgressList":[]})");
}

TEST_F(Records, ThePlayerNeitherOverspendsNorPassesTheLastLevel) {
    // Code 1 comes twice, the second time with text that is no number, and 99 is an unusual code.
    // Neither may stop the list from being read.
    GameOptionInfo::InitGameOption({{1, "10"}, {4, "10031"}, {6, "2"}, {1, "ten"}, {99, "1"}});
    EXPECT_TRUE(GameOptionInfo::Get().Ad_interstitial_on);
    EXPECT_EQ(GameOptionInfo::Get().FinalEpisodeCode, 0);

    UserInfoContainer user;
    // Both calls return 11 while the current level stays 10, so the return value alone does not
    // show that the player has moved.
    user.SetCurrentGameLevel(10);
    EXPECT_EQ(user.MoveToNextGameLevel(), 11);
    EXPECT_EQ(user.MoveToNextGameLevel(), 11);
    EXPECT_EQ(user.GetCurrentGameLevel(), 10);

    user.myInfo.EarnCoin(30);
    // Spending is all or nothing: 31 out of 30 is refused and returns the unchanged 30, and
    // spending 30 then leaves 0.
    EXPECT_EQ(user.myInfo.SpendCoin(31), 30);
    EXPECT_EQ(user.myInfo.SpendCoin(30), 0);
    EXPECT_FALSE(user.myInfo.UpdateReward(18, 1));
}

TEST_F(Records, TheBoxMissionFollowsTheLevelAndKnowsANewMission) {
    UserInfo player;
    player.current_game_level = 25;
    player.SetSTMData({.stmGoalLevels = {10, 20, 30}, .stmRemainTime = 1000, .isStarted = true});
    // The next goal above 12 is 20, and the goal's own level counts as well: 20 - 12 + 1 = 9.
    EXPECT_EQ(player.GetLeftLevelToEarnNextReward(12), 9);
    // Being at level 20 does not clear the goal 20, so only the goal 10 counts. Past the last
    // goal, at 31, there is nothing left to start.
    EXPECT_EQ(player.GetClearedSTMStep(20), 1);
    EXPECT_FALSE(player.IsAvailableToStartSTM(31));
    // The mission is marked as started, but it reads "OFF" until the timer "stm_timer" runs. With
    // the timer, level 25 lies past the goals 10 and 20 and is therefore in the third step.
    EXPECT_EQ(player.GetStringSTMStep(), "OFF");
    TimeManager::Add("stm_timer", 1000);
    EXPECT_EQ(player.GetStringSTMStep(), "ON - 3rd");

    // Neither record passes on isStarted itself. A remaining time that rises from 1000 to 1100
    // keeps the mark, and the next rise, from 1100 to 1201, drops it as belonging to a new
    // mission.
    player.SetSTMData({.stmRemainTime = 1100});
    EXPECT_TRUE(player.mySTMData.isStarted);
    player.SetSTMData({.stmRemainTime = 1201});
    EXPECT_FALSE(player.mySTMData.isStarted);
}

TEST_F(Records, ClearCoinsAndBalancingComeFromTheTables) {
    GameInfoContainer tables;
    tables.gameResultCalcTable = {{}, {10, 20, 30}, {5, 7}, {100, 1000}};
    EXPECT_EQ(tables.GetGameClearCoin(3, {}, 0), 150);
    // The 17 is made of the two counts and the row {5, 7}: 2 × 5 + 1 × 7.
    EXPECT_EQ(tables.GetGameClearCoin(1, std::array{2, 1}, 1), 1000 + 20 + 17);
    EXPECT_EQ(tables.GetGameClearCoin(5, std::array{0, 0, 9}, 1), 1000 + 150);
    // The basic coins are {100, 1000}. An index past the end takes the last value and a negative
    // one the first, while a table without any rows gives 0.
    EXPECT_EQ(tables.GetBasicClearCoin(2), 1000);
    EXPECT_EQ(tables.GetBasicClearCoin(-1), 100);
    EXPECT_EQ(GameInfoContainer().GetBasicClearCoin(0), 0);

    tables.useCashMoveInfo = {{1, 30}, {2, 45}};
    // Phase 4 has no price of its own and takes the last one, 45.
    for (const auto& [phase, price] : {std::pair{1, 30}, {2, 45}, {4, 45}})
        EXPECT_EQ(tables.GetMovePrice(phase), price);

    // Asked before the tables are filled: missing rows must give 0 and not be read out of range.
    EXPECT_EQ(tables.GetDynamicBalancingMoveCount(1, 1, true), 0);
    // Each cell names its own place as row × 100 + column + 1, so a result tells which cell was
    // read. Level 15 still reads row 0, and 16 reads row 1. Level 300 with count 12 lies beyond
    // both ends and gets the last cell, 1400 + 9 + 1 = 1410.
    for (int row = 0; row < 15; ++row) {
        auto& counts = tables.gameMoveFail.emplace_back().count_list;
        for (int column = 0; column < 10; ++column) counts.push_back(row * 100 + column + 1);
    }
    // Both tables hold the same numbers, so the -2 can only come from the sign that the last
    // argument decides.
    tables.gameMoveSuccess = tables.gameMoveFail;
    EXPECT_EQ(tables.GetDynamicBalancingMoveCount(15, 2, false), -2);
    EXPECT_EQ(tables.GetDynamicBalancingMoveCount(16, 1, true), 101);
    EXPECT_EQ(tables.GetDynamicBalancingMoveCount(300, 12, true), 1410);
    EXPECT_EQ(tables.GetDynamicBalancingMoveCount(300, 0, true), 0);
}

TEST_F(Records, TheAveragePaymentPicksTheSpecialOffer) {
    ShopInfo shop;
    EXPECT_FALSE(shop.IsAvailableLevelToShowSPO());
    shop.shopSPOLineUp = {{1, 0, 1.99f, "1"}, {2, 5, 9, "7"}, {3, 20, 30, "1,2"}, {4, 40, 50, "2"}};
    shop.shopPackageSPOList.resize(2);
    shop.shopPackageSPOList[0].pid = 1;
    shop.shopPackageSPOList[1].pid = 2;

    // The upper bound belongs to its range, so 1.99 still gets offer 1, and "abc" does too. 2.5
    // falls between two ranges and gets offer 2. 5 leads to offer 7, which is not on sale, and 25
    // to the text "1,2", which names no single offer; both give none.
    for (const auto& [average, pid] : {std::pair{"1.99", 1}, {"abc", 1}, {"2.5", 2}, {"5", 0}, {"25", 0}}) {
        DataManager::MyInfo().avgPayPrice = average;
        const PackageSPOShopInfo* offer = shop.GetProperSpecialOffer(DataManager::MyInfo().GetAvgPayPrice());
        EXPECT_EQ(offer ? offer->pid : 0, pid) << average;
    }
}

TEST_F(Records, EpisodesFollowByListOrByCode) {
    EpisodeProgressContainer career;
    career.episodeProgressInfo = {{10011}, {10031}, {10021}};
    // Career episodes follow the order of the list and not of their codes, so 10031 comes before
    // 10021. The last one has no successor and gives -1, and an unknown code starts at the front.
    EXPECT_EQ(career.GetNextEpisodeCode(10011), 10031);
    EXPECT_EQ(career.GetNextEpisodeCode(10021), -1);
    EXPECT_EQ(career.GetNextEpisodeCode(5), 10011);

    // At the final episode there is nowhere to go. When the final code rises to 10031, only
    // lastEpisodeCode moves on, and the current episode stays as it was.
    career.currentEpisodeCode = career.lastEpisodeCode = GameOptionInfo::Get().FinalEpisodeCode = 10011;
    EXPECT_FALSE(career.MoveToNextEpisode());
    GameOptionInfo::Get().FinalEpisodeCode = 10031;
    EXPECT_TRUE(career.MoveToNextEpisode());
    EXPECT_EQ(career.lastEpisodeCode, 10031);
    EXPECT_EQ(career.currentEpisodeCode, 10011);

    SpecialEpisodeProgressContainer special;
    special.episodeProgressInfo = {{20021}, {20012}, {20013}};
    // Special episodes go by the next higher code, wherever it stands in the list: 20012, 20013,
    // 20021, then -1.
    EXPECT_EQ(special.GetNextEpisodeCode(20012), 20013);
    EXPECT_EQ(special.GetNextEpisodeCode(20013), 20021);
    EXPECT_EQ(special.GetNextEpisodeCode(20021), -1);

    // A slot holding -1 is empty, while 0 is already a chosen item. One filled slot is enough to
    // rule out the prologue, but the epilogue needs them all.
    EpisodeProgressInfo episode{.selectedSlotItems = {-1, -1}};
    episode.UpdateSlotItem(1, 0);
    EXPECT_FALSE(episode.HaveToPlayPrologueCutscene());
    EXPECT_FALSE(episode.IsAbleToPlayEpilogueCutscene());
    episode.UpdateSlotItem(0, 2);
    EXPECT_TRUE(episode.IsAbleToPlayEpilogueCutscene());
}

TEST_F(Records, LivesComeBackWithTheClock) {
    const struct {
        int lives, wait, elapsed, livesAfter, waitAfter;
    } cases[] = {
        {3, 600, 4000, 5, 1800}, {2, 600, 700, 3, 1700},  {4, 100, 100, 5, 1800},
        {0, 600, 2000, 1, 400},  {2, 600, -2000, 2, 800}, {5, 1800, 900, 5, 1800},
    };
    for (const auto& each : cases) {
        // Unlimited lives ended a second ago, so the update must clear that date to -1 as well as
        // count the time since the last update.
        LifeInfo record{each.lives, each.wait, UnixNow() - 1, UnixNow() - each.elapsed};
        record.UpdateLifeInfo();
        EXPECT_EQ(std::pair(record.life_count, record.remainTime), std::pair(each.livesAfter, each.waitAfter))
            << each.elapsed;
        EXPECT_EQ(record.unlimitedLifeEndDate, -1);
    }
}

TEST_F(Records, TheLifeSystemCountsOnceASecondAfterAnyNumberOfLogins) {
    LifeInfo& record = DataManager::UserInfo().lifeData;
    const Ref<LifeSystem> lives = LifeSystem::Instance();
    // Called twice as after a second login. If each call started a countdown of its own, the 4.5
    // seconds below would take off 8 and not 4.
    lives->Init(record);
    lives->Init(record);
    EXPECT_FALSE(lives->AddLife(1));

    // These 500 seconds pass with all lives there and must not count towards the next one.
    App().Clock().Advance(500);
    EXPECT_TRUE(lives->UseLife());
    Wait(4.5);
    EXPECT_EQ(lives->LifeRemainSec(), 1800 - 4) << "the wait starts when the first life is used";

    record.life_count = 0;
    EXPECT_FALSE(lives->UseLife());
    record.remainTime = 6;
    lives->UpdateLifeInfo();
    Wait(3);
    EXPECT_EQ(lives->CurrentLifeCount(), 1);

    // While unlimited lives last, using one takes nothing away, and the count reads as full. Once
    // the two seconds are over, the next use takes one of the five.
    lives->AddUnlimitedLife(2);
    EXPECT_TRUE(lives->UseLife());
    EXPECT_EQ(lives->CurrentLifeCount(), 5);
    Wait(3);
    EXPECT_LE(lives->UnlimitedLifeTimeLeft(), 0);
    lives->UseLife();
    EXPECT_EQ(lives->CurrentLifeCount(), 4);
}

TEST_F(Records, ACountdownRunsPastZeroEndsAndCanBeRevived) {
    std::vector<float> ticks;
    TimeManager::Add("offer", 9);
    TimeManager::AddTickListener("offer", Always([&](float left) { ticks.push_back(left); }));
    // Adding a name that exists replaces its time of 9 by 2 but keeps the listener, which is why
    // the ticks below begin at 1.
    TimeManager::Add("offer", 2);
    TimeManager::Pause("offer");
    Wait(1.5);
    TimeManager::Start("offer");
    Wait(5);
    // Nothing is heard during the pause. The listener gets one value below zero before the
    // countdown ends, although the remaining time then reads 0 and the timer still exists.
    EXPECT_THAT(ticks, ElementsAre(1, 0, -1));
    EXPECT_EQ(TimeManager::getRemainTime("offer"), 0);
    EXPECT_TRUE(TimeManager::HasTimer("offer"));

    // Refreshing brings the ended timer back to life. The new listener removes the timer from
    // within its own tick, which must be allowed, and the first listener hears no more.
    TimeManager::RefreshTime("offer", 5);
    TimeManager::AddTickListener("offer", [](float) { TimeManager::Remove("offer"); });
    Wait(2.5);
    EXPECT_FALSE(TimeManager::HasTimer("offer"));
    EXPECT_EQ(ticks.size(), 3u);
}

// Exactly 86400 seconds still read as hours. Beyond that the flag picks the short form, where a
// begun day is not counted: 172799 is one second short of two days and gives "1Day". Without the
// flag 90061 shows all its parts, and a negative time reads as zero.
TEST(TimeTexts, SwitchToDaysBeyond24Hours) {
    EXPECT_EQ(TimeManager::parseMinSec(3725), "62:05");
    EXPECT_EQ(TimeManager::parseDayHourMinSec(-1, true), "00:00:00");
    EXPECT_EQ(TimeManager::parseDayHourMinSec(86400, true), "24:00:00");
    EXPECT_EQ(TimeManager::parseDayHourMinSec(90061, false), "1D01:01:01");
    EXPECT_EQ(TimeManager::parseDayHourMinSec(172799, true), "1Day");
    EXPECT_EQ(TimeManager::parseDayHourMinSec(172800, true), "2Days");
}

TEST_F(Records, ADateNotifierTellsOnceFromItsDayOn) {
    const Ref<StartDateNotifyer> notifier = Object::Create("Season")->Add<StartDateNotifyer>();
    int notices = 0;
    notifier->AddListener(Always([&] { ++notices; }));
    notifier->expireDate = "2025-03-05";
    EXPECT_FALSE(notifier->CheckDay());
    // Thirteen hours carry the test's clock into the date set above. CheckDay goes on answering
    // true from then on, but the listener is told only the first time.
    App().Clock().Advance(13 * 3600);
    EXPECT_TRUE(notifier->CheckDay());
    EXPECT_TRUE(notifier->CheckDay());
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace solvanta::test
