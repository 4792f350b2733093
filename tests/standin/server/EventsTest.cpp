/*
 * Calls the test server's endpoints directly, without the game, and checks the stored account
 * behind them. Preset puts the account in a state, Post sends a report as it happens, and Replay
 * sends one that was made offline. The clock is moved by hand, so that hours and days pass at
 * once. Defaults such as AsInt(-1) make a missing field fail instead of passing for the expected
 * value.
 */
#include <fmt/format.h>

#include "standin/server/ServerFixture.h"

namespace solvanta::standin {
namespace {

using ServerEvents = ServerFixture;

TEST_F(ServerEvents, AMissionStepIsPaidByTheWinAndReportedOnce) {
    Preset(20, 0, 0);
    Login();
    // Goals lie 2, 7 and 14 levels above the player's: 20 gives 22, 27 and 34, and 28 gives 30, 35
    // and 42 in the next test.
    EXPECT_EQ(Call("/ev_short_mission/info")["data"]["stmGoalLevels"].Dump(), "[22,27,34]");

    const int punchGuns = Stored().items[Good::PunchGun];
    for (int level : {20, 21, 22}) Post(LevelEnd(level, true));
    EXPECT_EQ(Stored().items[Good::PunchGun], punchGuns + 1);
    // The win itself has already added the item; the reward call just tells the game about it,
    // once.
    EXPECT_EQ(Call("/ev_short_mission/reward")["data"]["rewardInfo"]["reward_1"].AsInt(), Good::PunchGun);
    EXPECT_FALSE(Call("/ev_short_mission/reward")["result"].AsBool(true));
    Post(LevelEnd(22, true));
    EXPECT_EQ(Stored().items[Good::PunchGun], punchGuns + 1);
}

TEST_F(ServerEvents, AnExpiredMissionPaysOnlyWhatWasWonOffline) {
    Preset(20, 0, 0);
    Login();
    // Past the end of the mission a win sent live earns no step, while a replayed one still pays:
    // an hour of unlimited lives at level 27.
    clock.Advance(49 * Hour);
    Preset(22, 0, 0);
    Post(LevelEnd(22, true));
    EXPECT_EQ(Stored().mission.step, 0);
    Preset(27, 0, 0);
    Replay(LevelEnd(27, true));
    EXPECT_EQ(Stored().unlimitedLivesUntil, clock.UnixSeconds() + Hour);

    EXPECT_EQ(Login()["myInfo"]["mySTMData"]["stmGoalLevels"].Dump(), "[30,35,42]");
    Preset(LastLevel - 2, 0, 0);
    EXPECT_EQ(Call("/ev_short_mission/reset")["error"].AsInt(), 200);
    EXPECT_NE(Call("/ev_short_mission/info")["data"]["code"].AsInt(), 100) << "Too few levels are left";
}

TEST_F(ServerEvents, TheStreakCountsWinsAboveLevelThirty) {
    Preset(30, 0, 0);
    Login();
    const auto play = [&](bool won) {
        return Post(LevelEnd(Stored().level, won))["data"]["oneClearResult"]["data"]["step"].AsInt();
    };
    // The win at level 30 does not count yet, the next three do, and the fifth leaves the streak
    // at its limit of 3.
    for (int step : {0, 1, 2, 3, 3}) EXPECT_EQ(play(true), step);
    EXPECT_EQ(Call("/ev_one_clear/info")["data"]["oneClearStep"].AsInt(), 3);
    EXPECT_EQ(play(false), 0);
}

TEST_F(ServerEvents, ThePiggyBankFillsUpAndMakesWayForALargerOne) {
    const auto bank = [&] { return Call("/ev_piggy_bank/info")["data"]; };
    Post(LevelEnd(1, true));
    EXPECT_NE(bank()["code"].AsInt(), 100);

    server->SetOption(Option::PiggyStartLevel, 1);
    Post(LevelEnd(2, false));
    Post(LevelEnd(2, true));
    EXPECT_EQ(bank()["piggySavedCoin"].AsInt(), 30);
    // A win adds 30, so 390 would become 420; the bank stops at 400.
    server->EditAccount([](Account& account) { account.piggyJewels = 390; });
    Post(LevelEnd(3, true));
    EXPECT_EQ(bank()["piggySavedCoin"].AsInt(), 400);

    Preset(4, 0, 0);
    Post(Purchase("zq_piggy_bank_400", "t"));
    EXPECT_EQ(Stored().jewels, 400);
    EXPECT_EQ(bank()["piggySavedCoin"].AsInt(-1), 0);
    EXPECT_EQ(bank()["piggyNum"].AsInt(), 2);
}

TEST_F(ServerEvents, EachSaleStepAndTheBonusPayOnce) {
    Preset(50, 0, 0);
    const Json steps = Login()["ev_saleInfo"]["expose_list"];
    for (bool first : {true, false}) EXPECT_EQ(Call("/ev_sale/get_free")["data"]["success"].AsBool(), first);
    EXPECT_FALSE(Call("/ev_sale/get_extra_reward")["result"].AsBool(true));

    // The two tokens make these separate purchases, not a repeated report, yet the jewels add up
    // to each step's amount just once.
    for (int step : {1, 2}) {
        const std::string product = "zq_" + steps.At(step)["name"].AsString();
        for (const char* token : {"first", "second"}) Post(Purchase(product, product + token));
    }
    for (bool first : {true, false}) EXPECT_EQ(Call("/ev_sale/get_extra_reward")["result"].AsBool(), first);

    EXPECT_EQ(Stored().coins, steps.At(0)["bundle_1_cnt"].AsInt() + 3000);
    EXPECT_EQ(Stored().jewels, steps.At(1)["cash"].AsInt() + steps.At(2)["cash"].AsInt());
    EXPECT_EQ(Login()["ev_saleInfo"]["purchase_list"].Size(), 3u);
}

TEST_F(ServerEvents, OffersWaitForTheirLevelThenExpireAndComeBack) {
    Login();
    clock.Advance(80 * Hour);
    EXPECT_GT(Login()["myInfo"]["spoRemainTime"].AsInt(), 0);
    EXPECT_FALSE(Call("/ev_sale/get_free")["data"]["success"].AsBool(true));

    Preset(50, 0, 0);
    // 80 hours outlast the special offer's round of 48 but not the pause of 72 after it; 100 more
    // make 180, past the 120 at which a new round can start.
    clock.Advance(80 * Hour);
    Json player = Login();
    EXPECT_EQ(player["myInfo"]["spoRemainTime"].AsInt(-1), 0);
    EXPECT_EQ(player["ev_saleInfo"]["remain_time"].AsInt(-1), 0);
    EXPECT_FALSE(Call("/ev_sale/get_free")["data"]["success"].AsBool(true));
    EXPECT_TRUE(Replay(Purchase("zq_specialoffer_price_199", "late"))["data"]["isSuccess"].AsBool());

    clock.Advance(100 * Hour);
    player = Login();
    EXPECT_GT(player["myInfo"]["spoRemainTime"].AsInt(), 0);
    EXPECT_GT(player["ev_saleInfo"]["remain_time"].AsInt(), 0);
    Post(Purchase("zq_specialoffer_price_199", "in time"));
    EXPECT_EQ(Login()["myInfo"]["spoRemainTime"].AsInt(-1), 0);
}

// A device's clock may go back by an hour or a day. What was bought stays bought, also in an account stored
// when buying ended the round at that moment.
TEST_F(ServerEvents, ABoughtOfferStaysBoughtWhenTheClockGoesBack) {
    constexpr int RoundAndPause = (48 + 72) * Hour;
    const auto secondsLeft = [&] { return Login()["myInfo"]["spoRemainTime"].AsInt(-1); };
    Preset(60, 0, 0);
    for (const int back : {Hour, 24 * Hour}) {
        SCOPED_TRACE(back);
        ASSERT_GT(secondsLeft(), 0);
        // The token differs in each pass, so that the second purchase is not taken for a repeat of
        // the first.
        Post(Purchase("zq_specialoffer_price_199", fmt::format("back {}", back)));
        clock.Advance(-back);
        EXPECT_EQ(secondsLeft(), 0);

        clock.Advance(back + RoundAndPause);
        ASSERT_GT(secondsLeft(), 0) << "a new round";
        // Stores an end of now with no mark of a purchase. Once the clock goes back an hour, that
        // end lies 3600 seconds ahead, and the time left must still be 0.
        server->EditAccount([&](Account& account) {
            account.specialOffer.endsAt = clock.UnixSeconds();
            account.specialOffer.bought = false;
        });
        clock.Advance(-back);
        EXPECT_EQ(secondsLeft(), 0) << "as stored before";
        clock.Advance(back + RoundAndPause);
    }
}

TEST_F(ServerEvents, DailyAdsPayThreeRowsADay) {
    Preset(10, 0, 0);
    Login();
    Call("/ad/view", R"({"aid":2})");
    // Three views pay and the fourth is refused. The call with aid 2 before them uses up none of
    // the three.
    for (int view = 0; view < 4; ++view)
        EXPECT_EQ(Call("/ad/view", R"({"aid":10})")["result"].AsBool(), view < 3);
    EXPECT_EQ(Stored().coins, 50);
    EXPECT_EQ(Stored().jewels, 10);

    EXPECT_EQ(Login()["ev_dailyADInfo"]["ADInfo"]["nowStep"].AsInt(), 3);
    clock.Advance(24 * Hour);
    EXPECT_EQ(Login()["ev_dailyADInfo"]["ADInfo"]["nowStep"].AsInt(-1), 0);
}

}  // namespace
}  // namespace solvanta::standin
