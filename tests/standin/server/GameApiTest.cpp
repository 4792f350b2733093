/*
 * Runs the game API of a server in the same process through the fixture's hand-made client, and
 * checks both the replies and the account that the server stores. A test plays another device or
 * player by assigning device and accountId, which go into the requests built afterwards. Post and
 * Call expect status 200, Send gives back whatever came, and Replay marks a request as coming from
 * the failed cache, which changes how missing funds are treated. Calls build on the account that
 * earlier ones left, so their order within a test matters.
 */
#include "platform/RecordJson.h"
#include "standin/server/ServerFixture.h"

namespace solvanta::standin {
namespace {

using GameApi = ServerFixture;

TEST_F(GameApi, ADeviceIsNewUntilItHasUsedItsId) {
    const Json first = Call("/auth/device")["data"];
    EXPECT_TRUE(first["is_new"].AsBool());
    // Asking does not use the id up: the second reply equals the first, is_new included. Only the
    // login below turns it to false.
    EXPECT_EQ(Call("/auth/device")["data"], first);

    accountId = first["ca_uid"].AsString();
    EXPECT_TRUE(Login()["is_new"].AsBool());
    // Without an account id, the server has to find the account by the device alone.
    accountId.clear();
    EXPECT_FALSE(Call("/auth/device")["data"]["is_new"].AsBool(true));
    EXPECT_FALSE(Login()["is_new"].AsBool(true));
    EXPECT_EQ(accountId, first["ca_uid"].AsString());
}

TEST_F(GameApi, AnAccountReachesAnotherDeviceOnlyThroughItsSocialUser) {
    Login("ada");
    const std::string adas = accountId;

    // Requests still carry ada's account id here. The id alone is refused on a foreign device, and
    // so is a login that pairs it with another social user.
    device = "device-b";
    EXPECT_EQ(Send(LevelEnd(1, true)).status, 401);
    EXPECT_EQ(Send(Request("/auth/login", R"({"fb_uid":"eve"})")).status, 401);
    accountId = "' OR 1=1 --";
    EXPECT_EQ(Send(LevelEnd(1, true)).status, 401);

    accountId.clear();
    Login();
    const std::string own = accountId;
    EXPECT_NE(own, adas);
    Login("ada");
    EXPECT_EQ(accountId, adas);
    Post(LevelEnd(1, true));
    EXPECT_EQ(server->GetAccount(adas).level, 2);

    // Having played as ada does not bind the device to her account: with no id and no social user
    // it gets its own account back.
    accountId.clear();
    Login();
    EXPECT_EQ(accountId, own);

    device = "device-a";
    accountId.clear();
    Login("bob");
    EXPECT_NE(accountId, adas);
}

TEST_F(GameApi, AReplayOfWhatWasAppliedGetsTheStoredReplyEvenAfterARestart) {
    Preset(1, 0, 500);
    Json request = Request("/item/buy", R"({"iid":2,"bundle_id":1})");
    const Json reply = Post(request);
    const int jewels = Stored().jewels;
    // The purchase must have cost something, or the unchanged jewels at the end would prove
    // nothing.
    EXPECT_LT(jewels, 500);

    Restart();
    // The request was built with an empty account id, so the replay differs from what was posted
    // in this field too, and must still find the stored reply.
    request.Set("ca_uid", Stored().id);
    EXPECT_EQ(Replay(request), reply);
    EXPECT_EQ(Stored().jewels, jewels);
}

TEST_F(GameApi, TheNumbersOfAnEarlierRunMakeNoDuplicates) {
    Preset(1, 0, 500);
    const Json first = Request("/cash/use", R"({"type":3,"phase":0})");
    const Json second = Request("/cash/use", R"({"type":3,"phase":0})");
    Post(first);
    Post(second);

    Post(first);  // The same again, but not from the cache.
    Replay(second);
    // Two charges of 100 take 500 to 300. Neither repeat adds a third, whether it is marked as
    // cached or not.
    EXPECT_EQ(Stored().jewels, 300);

    // Starts the numbering over, so the next request has the number of the first one above. It is
    // still applied, for 30 jewels, because its body differs.
    nextIndex = 15235;
    Replay(Request("/cash/use", R"({"type":1,"phase":1})"));  // A known number with another body.
    EXPECT_EQ(Stored().jewels, 270);
}

TEST_F(GameApi, AWinOfTheCurrentLevelIsNeverADuplicate) {
    Preset(1, 0, 0);
    const Json win = LevelEnd(2, true);
    // The account is at level 1, so a win of level 2 changes nothing yet. After the preset to
    // level 2 the same request counts: the first replay gives level 3 and 100 coins, and the
    // second finds level 2 already passed and adds nothing.
    Post(win);
    EXPECT_EQ(Stored().level, 1);
    Preset(2, 0, 0);
    Replay(win);
    Replay(win);
    EXPECT_EQ(Stored().level, 3);
    EXPECT_EQ(Stored().coins, 100);
}

TEST_F(GameApi, OnlyALiveRequestIsDeclinedForFunds) {
    Preset(1, 10, 10);
    // Neither balance of 10 covers its price; the episode slot, for one, costs 100 coins. Posted
    // live, each request is declined and the account stays as it was.
    for (const Json& request : {Request("/item/buy", R"({"iid":8,"bundle_id":3})"),
                                Request("/episode/save", R"({"itemID":10011011})")}) {
        const std::string before = platform::ToJsonText(Stored());
        const Json declined = Post(request);
        EXPECT_FALSE(declined["result"].AsBool(true));
        EXPECT_EQ(platform::ToJsonText(Stored()), before);
        // A declined request is not remembered as applied, so its replay goes through. What the
        // player cannot pay is let go: the balances end at 0, not below.
        EXPECT_TRUE(Replay(request)["result"].AsBool());
    }
    EXPECT_EQ(Stored().coins, 0);
    EXPECT_EQ(Stored().jewels, 0);
    EXPECT_EQ(Stored().Progress(10011).slots[0], 1);
}

TEST_F(GameApi, MalformedRequestsAreHopelessAndChangeNothing) {
    Login();
    const std::string before = platform::ToJsonText(Stored());
    // Any 4xx status will do, but the body must carry error 444, and the whole account must read
    // the same as JSON.
    const auto expectHopeless = [&](const platform::HttpResponse& response) {
        EXPECT_EQ(response.status / 100, 4);
        EXPECT_EQ(Json::Parse(response.body).value()["error"].AsInt(), 444);
        EXPECT_EQ(platform::ToJsonText(Stored()), before);
    };

    // The fields replace those that Request fills in, so a case can spoil device_id as well.
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits. An itemID is made
    // of episode, two digits of slot and one of choice: 10011031 asks for slot 3 of an episode
    // with two, and 10011001 for slot 0.
    const std::pair<const char*, std::string> cases[] = {
        {"/nowhere", "{}"},
        {"/auth/login", R"({"device_id":""})"},
        {"/auth/login", R"({"fb_uid":7})"},
        {"/auth/login", R"({"adID":")" + std::string(100'000, 'x') + "\"}"},
        {"/game/start", R"({"gid":1,"special_ball_1":1,"special_ball_2":-5,"special_ball_3":0})"},
        {"/game/end", R"({"gid":1,"game_result":"yes","earn_coins":5})"},
        {"/game/end", R"({"gid":1,"game_result":true,"earn_coins":4294967297})"},
        {"/game/end_extra_coins", R"({"earn_coins":-5,"view_ad":true,"use_cash":false})"},
        {"/item/buy", R"({"iid":2,"bundle_id":4})"},
        {"/item/use", R"({"iid":1000})"},
        {"/ad/get_reward", R"({"reward_id":2,"reward_num":99})"},
        {"/cash/use", R"({"type":1,"phase":5})"},
        {"/cash/use", R"({"type":7,"phase":0})"},
        {"/episode/save", R"({"itemID":10011031})"},
        {"/episode/save", R"({"itemID":10011001})"},
        {"/episode/clear", R"({"episodeCode":10099})"},
        {"/shop/buy/cash", "{}"},
    };
    for (const auto& [path, fields] : cases) {
        SCOPED_TRACE(path + fields.substr(0, 80));
        expectHopeless(Send(Request(path, fields)));
    }
    // These bodies are written by hand because Request can only build a proper object. The run of
    // 50,000 brackets would exhaust the stack of a parser that recurses without a limit on depth.
    for (const std::string& body :
         {std::string(), std::string("[]"), std::string("{\"a\":"), std::string(50'000, '[')}) {
        expectHopeless(server->Handle({.method = "POST",
                                       .url = "/api/game/end",
                                       .headers = {{"Content-Type", "application/json"}},
                                       .body = body}));
    }
}

TEST_F(GameApi, TroubleInsideIsTemporaryAndUndone) {
    Preset(1, 0, 0);
    const Json purchase = Purchase("zq_starter_pack", "t");
    // A good that the server does not know makes the payout fail after the receipt was accepted as
    // a request.
    server->EditTables(
        [](Tables& tables) { tables.shop.Find("packs")->Items()[0].Find("goods")->Set("pony", 1); });
    const platform::HttpResponse response = Send(purchase);
    EXPECT_EQ(response.status, 503);
    EXPECT_TRUE(Json::Parse(response.body).value()["result"].AsBool());

    // The new server has its own tables again, and the replay pays in full. The signature made
    // before the restart must still hold, so the signing key has to outlast it.
    Restart();
    Replay(purchase);
    EXPECT_EQ(Stored().jewels, 100);
}

TEST_F(GameApi, PlayingALevelCostsBoostersAndPaysCoins) {
    Preset(LastLevel, 0, 15);
    // The three special balls are items 6 to 8, here 5, 6 and 0. Using the first and third gives
    // 4, 6 and 0: a count that is already 0 does not go below it.
    server->EditAccount([](Account& account) { account.items = {0, 0, 1, 2, 3, 4, 5, 6, 0}; });
    EXPECT_EQ(
        Call("/game/start", R"({"gid":1,"special_ball_1":1,"special_ball_2":0,"special_ball_3":1})")["data"]
            .Dump(),
        R"({"remainItems":[4,6,0]})");
    Call("/item/use", R"({"iid":3})");
    Call("/ad/get_reward", R"({"reward_id":5,"reward_num":1})");
    // These are items 2 to 5, which began as 1, 2, 3 and 4. The use took one of item 3 and the ad
    // gave one of item 5. The ingameItem1 that LevelEnd reports takes nothing away.
    EXPECT_EQ(Post(LevelEnd(LastLevel, false))["data"]["remainItems"].Dump(), "[1,1,3,5]");
    EXPECT_EQ(Stored().coins, 0);

    // The second win is past the last level. It still pays its 100 coins, and the level stays at
    // LastLevel + 1.
    Post(LevelEnd(LastLevel, true));
    Post(LevelEnd(LastLevel + 1, true));
    EXPECT_EQ(Stored().level, LastLevel + 1);

    const auto extra = [&](const char* fields) {
        return Call("/game/end_extra_coins", fields)["data"]["user_earn_coins"].AsInt();
    };
    // An ad pays half, rounded down, so 25 gives 12. Jewels pay all 25 and cost 10. With the two
    // wins that makes 200 + 12 + 25 = 237 coins and 15 - 10 = 5 jewels.
    EXPECT_EQ(extra(R"({"earn_coins":25,"view_ad":true,"use_cash":false})"), 12);
    EXPECT_EQ(extra(R"({"earn_coins":25,"view_ad":false,"use_cash":true})"), 25);
    EXPECT_EQ(Stored().coins, 237);
    EXPECT_EQ(Stored().jewels, 5);
}

TEST_F(GameApi, LevelsComeSinglyAndInRangesWithBothEnds) {
    EXPECT_EQ(Call("/game/get_game_data", R"({"gid":3})")["data"]["gid"].AsInt(), 3);
    EXPECT_FALSE(Call("/game/get_game_data", R"({"gid":99999})").Has("data"));
    const Json range = Call("/game/get_new_game_data", R"({"from_level":2,"to_level":4})")["data"];
    ASSERT_EQ(range.Size(), 3u);
    EXPECT_EQ(range.At(0)["gid"].AsInt(), 2);
}

TEST_F(GameApi, SlotsAndEpisodeRewardsPayOnce) {
    Preset(1, 1000, 0);
    // Slot 2 of episode 10011 now costs 70 instead of the fixture's 150.
    server->EditTables([](Tables& tables) {
        tables.slotOverrides = *Json::Parse(R"([{"slotID":1001102,"price":70,"version":2}])");
    });
    const auto save = [&](int item) {
        return Call("/episode/save", Json::Object({{"itemID", item}}).Dump())["data"]["remain_coin"].AsInt();
    };
    // The first choice for slot 1 costs 100, and changing it is free. The clear is refused while
    // slot 2 is empty; filling that takes 900 to 830.
    EXPECT_EQ(save(10011012), 900);
    EXPECT_EQ(save(10011013), 900);
    EXPECT_EQ(save(10012011), 900) << "That episode is still locked";
    EXPECT_FALSE(Call("/episode/clear", R"({"episodeCode":10011})")["result"].AsBool(true));
    EXPECT_EQ(save(10011021), 830);

    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Call("/episode/clear", R"({"episodeCode":10011})")["result"].AsBool());
    // The clear is accepted twice but pays once: 830 + 100 = 930 coins, and one hour of lives, of
    // which 3600 - 600 = 3000 seconds are left.
    clock.Advance(600);
    const Json player = Login()["myInfo"];
    EXPECT_EQ(player["coin"].AsInt(), 930);
    EXPECT_EQ(player["myLifeList"].At(0)["expire_remain_time"].AsInt(), 3000);

    Call("/logs/set_prologue", R"({"episodeCode":10012})");
    Call("/episode_special/save", R"({"itemID":20011012})");
    const Json career = Call("/episode/info", R"({"slot_version":1})");
    EXPECT_EQ(career["data"]["currentEpisodeCode"].AsInt(), 10012);
    EXPECT_EQ(career["data"]["lastEpisodeCode"].AsInt(), 10012);
    EXPECT_EQ(
        career["data"]["episodeProgressInfo"].At(0).Dump(),
        R"({"episodeCode":10011,"isProloguePlayed":false,"isEpiloguePlayed":true,"isOpened":true,"selectedSlotItems":[3,1]})");
    // The changed price has version 2, so a client that knows version 1 is told of it and one that
    // knows version 2 is not.
    EXPECT_EQ(career["renewedSlotInfo"].Size(), 1u);
    EXPECT_EQ(Call("/episode/info", R"({"slot_version":2})")["renewedSlotInfo"].Size(), 0u);
    EXPECT_EQ(Call("/episode_special/info")["data"]["episodeProgressInfo"].At(0)["selectedSlotItems"].Dump(),
              "[2]");
}

TEST_F(GameApi, AReceiptMustBeSignedForItsProductAndPaysOnce) {
    Preset(1, 0, 0);
    const auto accepted = [&](const Json& request) { return Post(request)["data"]["isSuccess"].AsBool(); };

    // The first receipt has the signature of another one, the second is genuine but claimed for a
    // dearer product, the third has no signature, and the last is well signed for a product that
    // is not sold.
    Json forged = Purchase("zq_jewel_4500", "a");
    forged.Set("data_signature", Purchase("zq_jewel_700", "a")["data_signature"]);
    Json swapped = Purchase("zq_jewel_700", "a");
    swapped.Set("productID", "zq_jewel_4500");
    Json unsignedOne = Purchase("zq_jewel_700", "a");
    unsignedOne.Set("data_signature", "");
    for (const Json& bad : {forged, swapped, unsignedOne, Purchase("zq_pony", "a")})
        EXPECT_FALSE(accepted(bad));
    EXPECT_EQ(Stored().jewels, 0);

    const int punchGuns = Stored().items[Good::PunchGun];
    EXPECT_TRUE(accepted(Purchase("zq_special_499", "a")));
    // This is a new request with a number of its own, so it is the purchase token that must show
    // it was paid already. The earlier refusals did not use that token up.
    EXPECT_TRUE(accepted(Purchase("zq_special_499", "a")));
    const Account account = Stored();
    EXPECT_EQ(account.jewels, 300);
    EXPECT_EQ(account.items[Good::PunchGun], punchGuns + 3);
    EXPECT_EQ(account.unlimitedLivesUntil, clock.UnixSeconds() + 3 * Hour);
    EXPECT_EQ(Login()["myInfo"]["avgPayPrice"].AsString(), "4.99");
    EXPECT_EQ(account.payCount, 1);
}

TEST_F(GameApi, EveryProductThatTheGameOffersIsSold) {
    for (const char* name : {"jewel_110_new",
                             "jewel_300_new",
                             "jewel_700",
                             "jewel_1500",
                             "jewel_3000",
                             "jewel_4500",
                             "starter_pack",
                             "special_499",
                             "piggy_bank_400",
                             "piggy_bank_500",
                             "piggy_bank_800",
                             "package_jewel_110",
                             "package_jewel_300",
                             "package_jewel_700",
                             "package_jewel_1500",
                             "package_jewel_3000",
                             "package_jewel_4500",
                             "specialoffer_price_199",
                             "specialoffer_price_499",
                             "specialoffer_price_999",
                             "specialoffer_price_1999",
                             "specialoffer_price_3499",
                             "specialoffer_price_4999"}) {
        // Jewels go back to 0 so that one product cannot hide another that pays none. The name
        // also serves as the token, since a repeated token would pay nothing.
        Preset(1, 0, 0);
        Post(Purchase(std::string("zq_") + name, name));
        EXPECT_GT(Stored().jewels, 0) << name;
    }
}

TEST_F(GameApi, TheShippedDefaultsAreWhatAFirstLoginBrings) {
    // Starts the server directly, because Restart would put the fixture's small episodes in place
    // of the shipped ones.
    server.emplace(clock, folder.Path(), test::ShareFolder());
    const auto shipped = [](const char* name) {
        return Json::Parse(platform::Files({}).Read(test::ShareFolder() / "SolvantaLife" / name).value())
            .value();
    };
    const Json login = Call("/auth/login");
    const Json player = shipped("cacheUserInfo.dat");
    for (const char* key : {"current_game_level", "coin", "cash", "myItemList"}) {
        EXPECT_EQ(player["myInfo"][key], login["data"]["myInfo"][key]) << key;
    }
    EXPECT_EQ(player["myInfo"]["ca_uid"], Json(""));
    EXPECT_EQ(player["tutorialProgressList"].Dump(), "[1]");

    Json tables = shipped("cacheGameInfo.dat");
    // The server does not send this part, so it is taken out before the comparison.
    tables.Remove("localOption");
    EXPECT_EQ(tables, login["game_spec"]);

    const Json career = shipped("cacheEpisodeProgress.dat");
    EXPECT_EQ(career, Call("/episode/info", R"({"slot_version":1})")["data"]);
    EXPECT_EQ(career["currentEpisodeCode"].AsInt(), 10011);
    EXPECT_GT(career["episodeProgressInfo"].At(0)["selectedSlotItems"].Size(), 0u);

    // Reporting tutorial 1 removes it from the list, which starts as [1].
    Call("/logs/set_tutorial", R"({"tutorial_index":1})");
    EXPECT_EQ(Login()["tutorialProgressList"].Dump(), "[]");
}

}  // namespace
}  // namespace solvanta::standin
