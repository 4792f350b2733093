/*
 * Drives the game's network client against a server in memory whose replies can be delayed, lost,
 * garbled or replaced, and checks what the player, the server and the saved files hold afterwards.
 * Requests fall into two series: ordinary ones with low numbers, and must-send ones from 15235 on,
 * which are kept in a pair of files and repeated until they are answered. The first tests cover
 * order, failures and offline fallbacks. The later ones end the game by Quit or Kill, change its
 * files in between, and start it again to see that each request takes effect once.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/DataFixture.h"
#include "data/network/NetworkClient.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "data/time/TimeManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/ui/UILoadingBlocker.h"
#include "platform/Preferences.h"

namespace solvanta::test {
namespace {

using platform::Json;
using testing::ElementsAre;
using TWGFramework::Network::MustSendQueueData;
using TWGFramework::Network::NetworkDefines::NET_MAX_REPLY_BYTES;

// What both files of the pair contain when nothing is waiting.
constexpr char NoRequests[] = R"({"eventList":[]})";

int CachedCount() {
    return NetworkClient::Instance()->Core().GetFailedMsgQSize();
}

// The indices of the requests to the game server so far.
std::vector<int> SentIndices(const standin::MemoryHttp& network) {
    std::vector<int> indices;
    for (const auto& exchange : network.Log("/api/")) {
        // Repeats are logged like first attempts, so a number may occur several times in the
        // result.
        indices.push_back((*Json::Parse(exchange.request.body))["messageIdx"].AsInt());
    }
    return indices;
}

// A JSON array of ones that takes that many bytes.
std::string Numbers(size_t bytes) {
    std::string text = "[";
    while (text.size() + 2 < bytes) text += "1,";
    return text.append(bytes - text.size() - 1, '1') + "]";
}

using Transport = DataTest;

TEST_F(Transport, AMustSendRequestNeverOvertakesAndHoldsBackThoseBehindIt) {
    StartOnline();
    // The pump is started once more on purpose: a second one running beside the first would send
    // two requests in the pass checked below.
    NetworkClient::Instance()->StartNetworkThread();
    Network().ClearLog();
    // The first two replies are held back for two seconds, so both requests are still on their way
    // while the others wait.
    Network().Script({.match = "/api/", .times = 2, .delaySeconds = 2});
    Send::Net_PiggyBankInfo();
    Send::Net_STMInfo();
    Send::Net_IngameItemUse(2);
    Send::Net_PartyTime_Init();

    Driver().Step();
    EXPECT_THAT(SentIndices(Network()), ElementsAre(2)) << "one pump, and one request a pass";
    Wait(1);
    // Ordinary requests may be on their way together, so 3 follows 2 without its reply. The
    // must-send request 15235 waits for both of them, and 4 waits behind it although it could go
    // out by itself.
    EXPECT_THAT(SentIndices(Network()), ElementsAre(2, 3));
    Settle();
    EXPECT_THAT(SentIndices(Network()), ElementsAre(2, 3, 15235, 4));
}

TEST_F(Transport, AReplyOfNoUseIsAnOrdinaryFailure) {
    StartOnline();
    const Fault faults[] = {
        {.status = 200},
        {.status = 200, .body = "<html>Please sign in</html>"},
        {.status = 200, .body = R"({"result":true})"},
        {.status = 200, .body = R"({"result":true,"data":{}})"},
        {.status = 200, .body = R"({"result":true,"data":{"remain_coin":"many"}})"},
        {.status = 502, .body = "<html>Bad gateway</html>"},
        {.status = 502, .body = R"({"message":"Bad gateway"})"},
        {.status = 503, .body = R"({"result":true,"error":1})"},
        {.status = 500},
        {.loss = Loss::Request},
        {.status = 200, .body = Numbers(NET_MAX_REPLY_BYTES + 1)},  // Refused unread.
        {.status = 200, .body = Numbers(NET_MAX_REPLY_BYTES / 2)},  // Too dense to build.
    };
    // Taken by value, because each fault gets its path here.
    for (Fault fault : faults) {
        SCOPED_TRACE(fault.body.substr(0, 100));
        fault.match = "/episode/save";
        Network().Script(fault);
        Network().ClearLog();
        // None of the replies holds a usable balance, so the 70 expected below is the game's own
        // sum: 100 less the price of 30.
        DataManager::MyInfo().coin = 100;
        std::vector<int> answers;
        Send::Net_SelectEpisodeSlot(
            1, 1, 0, 0, 30, 1, Always([&](bool done, int coins) { answers.push_back(done ? coins : -1); }));
        Settle();

        // One call, and a successful one: a failure would have noted -1, and a second call from
        // the repeat would have added an entry.
        EXPECT_THAT(answers, ElementsAre(70));
        EXPECT_EQ(DataManager::MyInfo().coin, 70);
        // The failed attempt and the repeat from the cache. The coins stay at 70 after the repeat
        // too, since its reply is not applied to the player.
        EXPECT_EQ(Network().Log("/episode/save").size(), 2u);
        EXPECT_FALSE(UILoadingBlocker::Instance()->IsShown());
        EXPECT_FALSE(PopupManager::AreThereActivePopups());
    }
    // The limit is NET_MAX_REPLY_BYTES, and only the body one byte longer than it is refused for
    // its length, hence a single entry in the log.
    EXPECT_EQ(CountLogged("select_episode_slot : Error - The reply is longer than 2097152 bytes"), 1);
}

TEST_F(Transport, ALoginWithoutAPlayerKeepsTheCachedOne) {
    Start();
    // Both replies claim success but bring no player record. Taking them at their word would empty
    // the stored player, whose coins are therefore checked.
    for (const char* body : {R"({"result":true})", R"({"result":true,"data":{"is_new":true}})"}) {
        Network().Script({.match = "/auth/login", .status = 200, .body = body});
        LogIn();
        EXPECT_GT(DataManager::MyInfo().coin, 0) << body;
    }
}

TEST_F(Transport, ARejectionOpensTheFatalPopupAndRunsNoFallback) {
    StartOnline();
    // Either sign is enough for a rejection: a false result, or an error such as 442 beside a true
    // one. By contrast, error 1 with a true result counts as an ordinary failure in the test of
    // useless replies.
    for (const auto& [body, message] :
         {std::pair{R"({"result":false,"error":2,"error_name":"NotEnoughCoin"})",
                    "Fatal error: 2 NotEnoughCoin"},
          std::pair{R"({"result":true,"error":442,"error_name":"Odd"})", "Fatal error: 442 Odd"}}) {
        Network().Script({.match = "/cash/use", .status = 500, .body = body});
        // The fallback would take off 50 jewels and call back. The completion therefore fails the
        // test if it runs, and the balance is compared with the server's.
        Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, [](bool) { ADD_FAILURE() << "called back"; });
        Settle();
        Drive("expect ErrorPopup");
        EXPECT_EQ(CountLogged(message), 1);
        EXPECT_EQ(DataManager::MyInfo().cash, Server().GetAccount().jewels);
    }
}

TEST_F(Transport, AnUnauthorisedPlayerIsForgottenAtOnce) {
    StartOnline();
    // Makes sure that there is a file to lose, so that its absence at the end means something.
    DataManager::SaveAllDataToFile();
    Network().Script({.match = "/ev_piggy_bank", .status = 401, .body = R"({"result":true,"error":401})"});
    Send::Net_PiggyBankInfo();
    Settle();
    EXPECT_EQ(DataManager::GetCAUID(), "");

    App().Quit();
    EXPECT_FALSE(HasSaved("cacheUserInfo.dat")) << "the emptied record must not be saved";
}

TEST_F(Transport, OfflineRulesApplyOnce) {
    StartOffline();
    UserInfo& player = DataManager::MyInfo();
    const int jewels = player.cash;
    const int rockets = player.GetItemCount(6);
    // With 1.5 an advertisement adds half of the earned coins. 25 gives 12.5 and 27 gives 13.5,
    // which become 12 and 14: halves go to the even neighbour.
    DataManager::GameInfo().gameResultCalcTable.adClearCoin = 1.5f;
    // One step with two rewards: 3600 seconds of unlimited life and 40 of item 3. The goal 0 set
    // below is already behind the player, so the step can be claimed at once.
    DataManager::GameInfo().stmRewardInfo = {
        {.step = 1, .reward_1 = 20, .reward_1_num = 3600, .reward_2 = 3, .reward_2_num = 40}};
    player.mySTMData.stmGoalLevels = {0, 5};
    std::vector<int> coins;
    const Action<bool, int> noteCoins = Always([&](bool, int amount) { coins.push_back(amount); });

    ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::ROCKET});
    Send::Net_LevelStart(1, nullptr);
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
    Send::Net_LevelEnd({.gid = 1, .earnCoins = 25}, noteCoins);
    Send::Net_LevelEnd_ExtraCoins(1, 25, true, false, noteCoins);
    Send::Net_LevelEnd_ExtraCoins(1, 27, true, false, noteCoins);
    // One coin more than the player has. This is refused on the spot and not stored.
    Send::Net_SelectEpisodeSlot(1, 1, 0, 0, player.coin + 1, 1, noteCoins);
    Send::Net_STMGetReward();
    std::vector<std::string> done;
    Send::Net_EpisodeClear(10011,
                           Always([&](bool cleared) { done.push_back(fmt::format("clear {}", cleared)); }));
    Send::Net_Purchase_HardCurrency("zq_jewel_700", Enum_PurchaseType::cash,
                                    Receipt(Server(), "zq_jewel_700"),
                                    Always([&](bool fromServer, bool granted) {
                                        done.push_back(fmt::format("buy {} {}", fromServer, granted));
                                    }));
    Wait(1);
    // Eight of the calls above were accepted as play, but the mission reward belongs to the
    // ordinary series and is not cached. That leaves the start, the jewels, the level end, both
    // extra payments, the clear and the purchase.
    EXPECT_EQ(CachedCount(), 7);
    EXPECT_THAT(done, ElementsAre("clear true", "buy false true"))
        << "offline, a clear and a purchase are done";
    App().SetNetwork(true);
    Settle();

    // The refusal comes first although it was sent after the others: it is answered within the
    // call, while they have to wait for the pump.
    EXPECT_THAT(coins, ElementsAre(-1, 25, 12, 14));
    EXPECT_EQ(done.size(), 2u) << "a replay calls nobody back";
    EXPECT_EQ(Server().GetAccount().jewels, jewels - 50 + 700);
    // The server has added the 700 jewels, but the player has not. Crediting a purchase is left to
    // its completion, and the one given here only takes a note.
    EXPECT_EQ(player.cash, jewels - 50);
    EXPECT_EQ(player.GetItemCount(6), rockets - 1);
    EXPECT_GE(player.GetItemCount(3), 40);
    EXPECT_GT(DataManager::UserInfo().lifeData.GetUnlimitedTimeLeft(), 3500);
    EXPECT_EQ(DataManager::GetCAUID(), Server().GetAccount().id);
}

TEST_F(Transport, EventRepliesAreReadByTheirCodes) {
    StartOnline();
    // Replaces one reply on that path, sends, and waits until it has been handled, so the effects
    // can be checked right afterwards.
    const auto answer = [&](const char* path, const std::string& body, const std::function<void()>& send) {
        Network().Script({.match = path, .status = 200, .body = body});
        send();
        Settle();
    };

    PiggyBankInfo& piggy = DataManager::ContentsDataInfo().PiggyBankInfo();
    // The saved coins equal the code, so each round has a value of its own. They are taken over
    // for both codes, but only 100 marks the data as loaded.
    for (const int code : {101, 100}) {
        answer("/ev_piggy_bank/info",
               fmt::format(R"({{"result":true,"data":{{"code":{},"piggySavedCoin":{}}}}})", code, code),
               [] { Send::Net_PiggyBankInfo(); });
        EXPECT_EQ(piggy.piggyBankData.isLoaded, code == 100);
        EXPECT_EQ(piggy.piggyBankSaveCountObsever.Value(), code);
    }

    constexpr char Streak[] = "PartyTimeRemainTime";
    // With code 104 the streak is not running, so no timer may appear. The key in the reply to
    // code 100 is spelled "oneClearReainTime" and has to stay so for the timer to get its 3600
    // seconds.
    answer("/ev_one_clear/info", R"({"result":true,"data":{"code":104,"oneClearStep":2}})",
           [] { Send::Net_PartyTime_Init(); });
    EXPECT_FALSE(TimeManager::HasTimer(Streak));
    answer("/ev_one_clear/info", R"({"result":true,"data":{"code":100,"oneClearReainTime":3600}})",
           [] { Send::Net_PartyTime_Init(); });
    EXPECT_NEAR(TimeManager::getRemainTime(Streak), 3600, 1);
    EXPECT_EQ(CountLogged("PartyTime Result : Success"), 1);

    std::vector<std::string> calls;
    // For this message error 200 means that the reset was done, while 0 means that it was not.
    for (const int error : {200, 0}) {
        answer("/ev_short_mission/reset", fmt::format(R"({{"result":true,"error":{}}})", error), [&] {
            Send::Net_STMReset(Always([&](bool done) { calls.push_back(fmt::format("reset {}", done)); }));
        });
    }
    // Three replies lead to only two calls below, "no bonus" and "bonus 3000": one of the first
    // two calls nobody back.
    for (const char* body : {R"({"result":true,"data":{}})", R"({"result":false})",
                             R"({"result":true,"data":{"rewardInfo":{"reward_id":1,"reward_cnt":3000}}})"}) {
        answer("/ev_sale/get_extra_reward", body, [&] {
            Send::Net_SaleExtra_Get(Always([&](auto reward) {
                calls.push_back(reward ? fmt::format("bonus {}", reward->reward_cnt) : "no bonus");
            }));
        });
    }
    const int punchGuns = DataManager::MyInfo().GetItemCount(2);
    // The refusal still names a reward, which must not be paid out. The completion nevertheless
    // hears true.
    answer(
        "/ev_short_mission/reward",
        R"({"result":false,"data":{"rewardInfo":{"step":1,"reward_1":2,"reward_1_num":5}}})", [&] {
            Send::Net_STMGetReward(Always([&](bool done) { calls.push_back(fmt::format("step {}", done)); }));
        });
    EXPECT_EQ(DataManager::MyInfo().GetItemCount(2), punchGuns) << "a declined step pays nothing";
    EXPECT_THAT(calls, ElementsAre("reset true", "reset false", "no bonus", "bonus 3000", "step true"));
}

TEST_F(Transport, OfflineTheDownloadsFallBackOnWhatIsStored) {
    StartOffline();
    // The stored bundle version is the one that the version check falls back on, and it comes out
    // as the 7 in "version 0 7".
    Service<platform::Preferences>().SetInt("AssetBundleVersion", 7);
    UserInfo& player = DataManager::MyInfo();
    player.current_game_level = 60;
    player.mySTMData.stmRemainTime = 1000;
    // The end date is fixed while 1000 seconds remain. After ten seconds the failed mission
    // request works the remaining time out again from that date, which gives 990.
    player.mySTMData.SetEndDate();
    Wait(10);

    std::vector<std::string> answers;
    const auto note = [&](std::string answer) { answers.push_back(std::move(answer)); };
    Send::Net_CheckVersion(
        Always([&](const auto& data) { note(fmt::format("version {} {}", data.version, data.bundle_ver)); }));
    // Level 57 is asked for, but the level stored offline is the current one, 60. The list of new
    // levels comes back empty with the version 5 that was passed in.
    Send::Net_LoadLevel(Always([&](bool fromServer, const LevelData* level) {
                            note(fmt::format("level {} {}", fromServer, level ? level->gid : 0));
                        }),
                        "", 57);
    Send::Net_LoadNewLevels(Always([&](const auto& levels, int version) {
                                note(fmt::format("levels {} {}", levels.size(), version));
                            }),
                            60, 70, 5);
    Send::Net_Login(Always([&](bool done) { note(fmt::format("login {}", done)); }), "android", "");
    Send::Net_EpisodeProgressInfo(Always([&](bool done) { note(fmt::format("career {}", done)); }), 1);
    Send::Net_STMInfo(Always([&](bool done) { note(fmt::format("mission {}", done)); }));
    Settle();

    EXPECT_THAT(answers, ElementsAre("version 0 7", "level false 60", "levels 0 5", "login false",
                                     "career false", "mission false"));
    EXPECT_EQ(CountLogged("offline level data 사용 : 60"), 1) << "the current level, not the one asked for";
    EXPECT_EQ(CountLogged("Failed to get EpisodeProgressContainer from the server"), 1);
    EXPECT_NEAR(player.mySTMData.stmRemainTime, 990, 1);
    EXPECT_EQ(player.current_game_level, 60);
}

TEST_F(Transport, TheCacheRefusesNewRequestsSlowsDownAndDropsAHopelessOne) {
    StartOnline();
    Network().ClearLog();
    // Without an end to this fault the first request can never be delivered, so it stays at the
    // head of the cache.
    Network().Script({.match = "/item/use", .times = Fault::Always, .status = 503, .body = "busy"});
    Send::Net_IngameItemUse(2);
    Wait(1);
    Send::Net_TutorialFinish(Enum_TutorialCode::FirstSlot);
    // Starts at a value that the fallback does not give, so the 0 below shows that the version
    // check was answered, though no such request reached the server.
    int version = -1;
    Send::Net_CheckVersion(Always([&](const auto& data) { version = data.version; }));
    Wait(11);
    EXPECT_EQ(version, 0);
    // Twelve seconds have gone by, which leaves room for two slow repeats after the four quick
    // ones. The number 15236 is absent, because the tutorial step must wait behind 15235.
    EXPECT_EQ(SentIndices(Network()), std::vector(4 + 2, 15235))
        << "four at once, then one each five seconds";

    Network().ClearFaults();
    // A repeat that gets 444 will never succeed, so it is dropped and 15236 follows. Unlike a
    // direct request with that answer, it opens no popup, as the player is not waiting for it.
    Network().Script({.match = "/item/use", .status = 444, .body = R"({"result":false,"error":444})"});
    Settle();
    EXPECT_EQ(SentIndices(Network()).back(), 15236);
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
}

using MustSendFiles = DataTest;

TEST_F(MustSendFiles, HoldWaitingAndFlyingRequestsWithoutDisturbingThem) {
    StartOnline();
    Network().Script({.match = "/game/start", .delaySeconds = 2});
    std::vector<bool> answers;
    const Action<bool> note = Always([&](bool fromServer) { answers.push_back(fromServer); });
    Send::Net_LevelStart(1, note);
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, note);
    // Half a second in, the level start is on its way, with its reply delayed by two seconds, and
    // the jewel request waits behind it. Losing the focus must store both.
    Wait(0.5);
    Drive("focus off");

    EXPECT_EQ(Saved("MustSendMessagesType.dat"), R"({"eventList":["Net_LevelStart","Net_UseJewel"]})");
    // The stored body is the one that was sent, except that it is marked as coming from the cache.
    // The stored list holds each body as text, hence AsString and Dump.
    Json sent = *Json::Parse(Network().Log("/game/start").at(0).request.body);
    sent.Set("isFromFailedCache", true);
    EXPECT_EQ((*Json::Parse(Saved("MustSendMessages.dat")))["eventList"].At(0).AsString(), sent.Dump());

    Settle();
    // Each completion ran once and with the server's answer, so storing the requests neither took
    // them from the queue nor sent them again.
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(Saved("MustSendMessages.dat"), NoRequests);
    EXPECT_EQ(Saved("MustSendMessagesType.dat"), NoRequests);
}

// The second waits behind the first, which may or may not have reached the server.
TEST_F(MustSendFiles, RequestsOnTheirWayAtACrashArriveOnceAfterIt) {
    // When the request is lost, the server has not seen the win. When the reply is lost, it has
    // counted the win, and the repeat must not count it again. The result must be the same for
    // both.
    for (const Loss loss : {Loss::Request, Loss::Reply}) {
        SCOPED_TRACE(static_cast<int>(loss));
        StartOnline();
        const standin::Account before = Server().GetAccount();
        Network().Script({.match = "/game/end", .loss = loss});
        Send::Net_LevelEnd({.gid = before.level, .gameResult = true});
        Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
        Wait(1);
        // Kill leaves the game no chance to save on its way out, so both requests must already be
        // on the disk.
        App().Kill();

        Start();
        Settle();
        EXPECT_EQ(Server().GetAccount().level, before.level + 1);
        EXPECT_EQ(Server().GetAccount().jewels, before.jewels - 50);
        App().Kill();
    }
}

TEST_F(MustSendFiles, NumberingGoesOnAndTheReplayGivesUpOnADeadServer) {
    StartOnline();
    Send::Net_IngameItemUse(2);
    App().Quit();

    Network().SetServer(nullptr);
    Start();
    // Without a server, the stored request is tried again under its old number, and nothing
    // overtakes it.
    EXPECT_THAT(SentIndices(Network()), testing::Each(15235));
    Send::Net_IngameItemUse(3);
    Network().SetServer(&Server());
    Settle();
    // The new request got the next number although the game had been started anew in between.
    EXPECT_EQ(SentIndices(Network()).back(), 15236);
}

// The server takes a cached request with the number and body of one that it has had for a repeat. A run that
// found nothing left to send must therefore not number as the first run did.
TEST_F(MustSendFiles, NumberingGoesOnAfterARunThatDeliveredEverything) {
    StartOnline();
    const int jewels = Server().GetAccount().jewels;
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
    Settle();
    App().Quit();

    StartOffline();
    // The same type and price as in the first run, so only the number distinguishes it. Numbered
    // 15235 again, it would pass for a repeat, and the server would take 50 jewels in all and not
    // 100.
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
    Wait(1);
    App().Quit();

    App().SetNetwork(true);
    Start();
    Settle();
    EXPECT_EQ(Server().GetAccount().jewels, jewels - 100);
    EXPECT_EQ(DataManager::MyInfo().cash, Server().GetAccount().jewels);
    // Only the request of the second run is sent now, since the first was delivered before the
    // first quit.
    EXPECT_THAT(SentIndices(Network()), ElementsAre(15236));
}

// The stored number may come from the preferences' last good copy, which can be behind the numbers given.
TEST_F(MustSendFiles, NumberingGoesOnAfterThePreferencesAreReadFromTheirLastCopy) {
    StartOnline();
    const int jewels = Server().GetAccount().jewels;
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
    Settle();
    App().Quit();
    // A copy from before the number was stored, as when the game was killed between two of its saves.
    const platform::Path preferences = dataFolder.Path() / "preferences.json";
    Json older = *Json::Parse(Saved("preferences.json"));
    // Without this key the copy says nothing about the number 15235 that has been used.
    older.Remove("LastMustSendIndex");
    PutSaved("preferences.json.last", older.Dump());
    // Cut to ten bytes, the file is no longer valid JSON, which forces the game back on the copy
    // written above.
    std::filesystem::resize_file(preferences, 10);

    StartOffline();
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
    Wait(1);
    App().Quit();

    App().SetNetwork(true);
    Start();
    Settle();
    // Two payments of 50. If the number were used a second time, the second payment would be
    // missing here.
    EXPECT_EQ(Server().GetAccount().jewels, jewels - 100);
}

TEST_F(MustSendFiles, AKnownDeviceDiscardsPlayFromBeforeItHadAnAccount) {
    StartOffline();
    Send::Net_IngameItemUse(2);
    Send::Net_IngameItemUse(3);
    App().Quit();
    // The server now knows this device from play elsewhere, so the offline play of a player
    // without an account has nothing to attach to.
    Server().EditAccount([](standin::Account& account) { account.inUse = true; });

    App().SetNetwork(true);
    Start();
    // Only the authorisation, index 0, goes out. Neither of the two stored requests may reach the
    // known account.
    EXPECT_THAT(SentIndices(Network()), ElementsAre(0));
    EXPECT_EQ(CachedCount(), 0);
    EXPECT_EQ(Saved("MustSendMessages.dat"), NoRequests);

    // The numbering starts over with the play that was thrown away, in later runs too.
    App().Quit();
    StartOffline();
    Send::Net_IngameItemUse(2);
    // A single step is enough for the request to be stored.
    Driver().Step();
    const Json cached = *Json::Parse(Saved("MustSendMessages.dat"));
    // Each entry of the list is itself JSON in a string, so it has to be parsed a second time.
    EXPECT_EQ((*Json::Parse(cached["eventList"].At(0).AsString()))["messageIdx"].AsInt(), 15235);
}

// Numbers stored in the background during the run that is thrown away must not outlast it either.
TEST_F(MustSendFiles, PlayThrownAwayInTheRunThatMadeItStartsTheNumberingOver) {
    StartOffline();
    Send::Net_IngameItemUse(2);
    Send::Net_IngameItemUse(3);
    Wait(1);
    Server().EditAccount([](standin::Account& account) { account.inUse = true; });
    App().SetNetwork(true);
    Settle();
    EXPECT_EQ(CachedCount(), 0);
    // 15234 is the number before the first must-send one, and it comes back when nothing is stored
    // as well as when the numbering was reset.
    const auto storedNumber = [] {
        return Service<platform::Preferences>().GetInt("LastMustSendIndex", 15234);
    };
    EXPECT_EQ(storedNumber(), 15234) << "in memory";
    // Killed, so the check in the next run sees only what was written when the play was thrown
    // away.
    App().Kill();

    StartOffline();
    EXPECT_EQ(storedNumber(), 15234) << "on the disk";
    Send::Net_IngameItemUse(2);
    Driver().Step();
    const Json cached = *Json::Parse(Saved("MustSendMessages.dat"));
    EXPECT_EQ((*Json::Parse(cached["eventList"].At(0).AsString()))["messageIdx"].AsInt(), 15235);
}

TEST_F(MustSendFiles, WhenOnlyThePumpGetsToAskAKnownDeviceRestartsTheGame) {
    StartOffline();
    Send::Net_IngameItemUse(2);
    App().Quit();
    Server().EditAccount([](standin::Account& account) { account.inUse = true; });

    App().SetNetwork(true);
    // The first authorisation fails, so Start gets no answer about the device and the question is
    // left to the pump.
    Network().Script({.match = "/auth/device", .loss = Loss::Request});
    Start();
    // The request has to survive this, because the device might still turn out to be new, and then
    // the play would count.
    EXPECT_EQ(CachedCount(), 1) << "an authorisation that failed costs nothing";
    Settle();
    // Both requests are authorisations: the lost one and the pump's. The stored item use never
    // goes out.
    EXPECT_THAT(SentIndices(Network()), ElementsAre(0, 0));
    EXPECT_EQ(CachedCount(), 0);
    EXPECT_EQ(Saved("MustSendMessages.dat"), NoRequests);
    EXPECT_FALSE(HasSaved("cacheUserInfo.dat")) << "the game starts again without a player";
}

TEST_F(MustSendFiles, ANewAccountIsRememberedWithoutALoginOrASave) {
    // The second round is the real check. If the id from the first had not been saved before the
    // kill, the device would be authorised again, found to be known, and the win of round 2 thrown
    // away.
    for (int round = 1; round <= 2; ++round) {
        StartOffline();
        Send::Net_LevelEnd({.gid = round, .gameResult = true});
        App().Quit();

        App().SetNetwork(true);
        Start();
        App().Kill();
        EXPECT_EQ(Server().GetAccount().level, round + 1);
    }
}

TEST_F(MustSendFiles, ACrashBeforeTheNewIdReachesThemLosesNothing) {
    StartOffline();
    Send::Net_LevelEnd({.gid = 1, .gameResult = true});
    App().Quit();
    // The requests as they were before there was an account, kept so that they can be put back
    // below.
    const std::string withoutId = Saved("MustSendMessages.dat");

    App().SetNetwork(true);
    // Holds back the win while the device gets its id, so the request is still waiting when the
    // game is killed.
    Network().Script({.match = "/game/end", .times = Fault::Always, .status = 503, .body = "busy"});
    Start();
    App().Kill();
    // Recreates a crash after the id was stored but before the requests were written with it. On
    // the next start they must still be accepted under the new id.
    platform::Files({}).Write(dataFolder.Path() / "MustSendMessages.dat", withoutId);

    Start();
    EXPECT_EQ(Server().GetAccount().level, 2);
}

// Changes the byte that lies that far behind the first sight of the marker, as a failing disk may, and leaves
// the last good copy as it is.
void ChangeByte(const std::filesystem::path& file, std::string_view marker, size_t offset) {
    std::string bytes = platform::Files({}).Read(file).value_or("");
    const size_t found = bytes.find(marker);
    // The assertion leaves only this function, so a missing marker fails the test without ending
    // it. The place at the offset must lie within the file.
    ASSERT_NE(found, std::string::npos) << marker << " in " << file;
    // Flips the lowest bit, which turns a digit into its neighbour, '5' into '4' for example. The
    // length stays the same and the number remains readable.
    bytes[found + marker.size() + offset] ^= 1;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A byte changed in a body still reads as a request, but not as the one that was sent, and the name of its
// class is one that does not exist. Neither holds back the wins behind it.
TEST_F(MustSendFiles, AChangedByteCostsNoWin) {
    // Each row damages another part of the pair. The changed class name needs no mending, because
    // the bodies say what kind they are.
    const struct {
        const char* file;
        const char* marker;
        size_t offset;
        int mended;  // Entries read from the last good copy.
    } damages[] = {
        {"MustSendMessages.dat", R"(messageIdx\":)", 4, 1},  // The number of the first request.
        {"MustSendMessages.dat", R"("gid\":)", 0, 1},        // The level of the first win.
        {"MustSendMessages.dat", R"("checkList":[")", 3, 1},
        {"MustSendMessagesType.dat", R"("Net_LevelEnd)", 0, 0},
    };
    // A first run online gives the device its account, so the wins made offline below belong to a
    // known player.
    StartOnline();
    App().Quit();
    int level = 1;
    // Level and account carry over from round to round. Each adds three wins, so the level goes
    // from 1 to 4, 7, 10 and 13.
    for (const auto& [file, marker, offset, mended] : damages) {
        SCOPED_TRACE(fmt::format("{} after {}", file, marker));
        StartOffline();
        for (int win = 0; win < 3; ++win) Send::Net_LevelEnd({.gid = level + win, .gameResult = true});
        App().Quit();
        ChangeByte(dataFolder.Path() / file, marker, offset);

        // The log may still hold entries of earlier rounds, so only the difference counts.
        const int mendedBefore = CountLogged("is read from the last good copy");
        App().SetNetwork(true);
        Start();
        Settle();
        level += 3;
        EXPECT_EQ(Server().GetAccount().level, level) << "every win reached the server";
        EXPECT_EQ(CountLogged("is read from the last good copy") - mendedBefore, mended);
        // The damaged original is put aside only when entries had to be taken from the copy.
        EXPECT_EQ(HasSaved("MustSendMessages.dat.unreadable"), mended > 0);
        App().Quit();
        EXPECT_EQ(Saved("MustSendMessages.dat"), NoRequests);
        // Removed so that the next round's check does not find the file of this one.
        std::filesystem::remove(dataFolder.Path() / "MustSendMessages.dat.unreadable");
    }
}

// The copy may still hold a request that the server has had since. Taken again, it is answered as the repeat
// that it is, and pays nothing twice.
TEST_F(MustSendFiles, ARequestTakenAgainFromTheCopyIsPaidOnce) {
    constexpr int Coins = 40;
    StartOnline();
    App().Quit();
    const int coinsBefore = Server().GetAccount().coins;
    StartOffline();
    for (int level = 1; level <= 2; ++level)
        Send::Net_LevelEnd({.gid = level, .gameResult = true, .earnCoins = Coins});
    App().Quit();

    // The first arrives, and the file forgets it; the second waits.
    App().SetNetwork(true);
    // The first level end passes, and those after it are answered with 503 for as long as the
    // fault stands.
    Network().Script(
        {.match = "/game/end", .skip = 1, .times = Fault::Always, .status = 503, .body = "busy"});
    Start();
    Wait(2);
    App().Kill();
    // Exactly one win has arrived. Otherwise the copy would not hold a request that the server has
    // already had.
    ASSERT_EQ(Server().GetAccount().level, 2);
    // Damages the check of the waiting request, which makes the game read the copy, where the
    // delivered request still stands.
    ChangeByte(dataFolder.Path() / "MustSendMessages.dat", R"("checkList":[")", 3);

    Network().ClearFaults();
    Start();
    Settle();
    EXPECT_EQ(CountLogged("is read from the last good copy"), 1);
    EXPECT_EQ(Server().GetAccount().level, 3);
    // Two wins of 40 make 80. Paying for the repeat would make it 120.
    EXPECT_EQ(Server().GetAccount().coins, coinsBefore + 2 * Coins);
}

// The body is the judge of an entry: its check finds a changed byte, and it names its own kind. A damaged
// entry is taken from the last good copy, and where that lacks it, what follows it is not sent out of order,
// unless the names say that it was of a kind that nothing waits for.
TEST_F(MustSendFiles, AnEntryIsTakenOnlyWhole) {
    Launch("Stage");
    // A body is stored as text within the list. Its quotes are therefore escaped, which is why the
    // markers below contain a backslash.
    const auto request = [](int index, int type) {
        return Json(Json::Object({{"messageIdx", index}, {"messageType", type}}).Dump());
    };
    const Json start1 = request(1, 106), end2 = request(2, 107), start3 = request(3, 106);
    const auto list = [](std::initializer_list<Json> items) {
        return Json::Object({{"eventList", Json::Array(items)}}).Dump();
    };
    // As this build writes them, with checks.
    const auto checked = [&](std::initializer_list<Json> items) {
        // Reads a list without checks and writes it out again, so the checks come from the code
        // under test and are not spelled out here.
        return MustSendQueueData::GetJSonString(MustSendQueueData{.data = list(items)}.Read().queue).data;
    };
    // Flips the lowest bit of the byte behind the marker, counting its occurrences from 0. With
    // occurrence 1 the number of the second request turns from 2 into 3: still a valid request, so
    // only its check can tell. The marker must occur that often.
    const auto changed = [](std::string text, std::string_view marker, size_t occurrence = 0) {
        size_t found = text.find(marker);
        while (occurrence-- > 0) found = text.find(marker, found + 1);
        text[found + marker.size()] ^= 1;
        return text;
    };
    // Appends the first entry again to both lists, so that bodies and checks stay in step and only
    // the repetition is unusual.
    const auto duplicated = [](const std::string& text) {
        Json json = *Json::Parse(text);
        for (const char* key : {"eventList", "checkList"}) {
            Json items = json[key];
            items.Push(items.At(0));
            json.Set(key, items);
        }
        return json.Dump();
    };
    const std::string three = checked({start1, end2, start3});
    // Agrees with the kinds in `three`, which are 106, 107 and 106. Names that fit the intact
    // bodies can be believed about the damaged one.
    const std::string startEndStart = list({"Net_LevelStart", "Net_LevelEnd", "Net_LevelStart"});
    const struct {
        const char* name;
        MustSendQueueData files;
        // The numbers that should be queued, each with a space behind it. With the first entry
        // damaged and no copy, nothing is sent. If the names show it to be a level start, "2 3 "
        // still goes out.
        std::string indices;
        // Entries that are not sent but are not thrown away either: one of the unknown kind 999,
        // for instance, or a second request under a number already taken.
        size_t keptAside;
        // Tells whether something had to be mended or was lost. Repetition, a different order or
        // unknown kinds are not damage.
        bool isDamaged;
    } cases[] = {
        {"a list of an earlier build", {.data = list({start1, end2})}, "1 2 ", 0, false},
        {"a name that is no class",
         {.data = three, .typeList = list({"Net_Renamed", "Net_LevelEnd"})},
         "1 2 3 ",
         0,
         false},
        {"names out of step", {.data = three, .typeList = list({"Net_LevelEnd"})}, "1 2 3 ", 0, false},
        {"a changed number, mended",
         {.data = changed(three, R"(messageIdx\":)", 1), .lastData = three},
         "1 2 3 ",
         0,
         true},
        {"two neighbours changed, both mended",
         {.data = changed(changed(three, R"(messageIdx\":)", 0), R"(messageIdx\":)", 1), .lastData = three},
         "1 2 3 ",
         0,
         true},
        {"a changed check, mended",
         {.data = changed(three, R"("checkList":[")"), .lastData = checked({start1})},
         "1 2 3 ",
         0,
         true},
        {"a request that was sent already",
         {.data = changed(three, R"("checkList":[")"), .lastData = checked({request(0, 106), start1})},
         "0 1 2 3 ",
         0,
         true},
        {"the newest lost",
         {.data = changed(three, R"(messageIdx\":)", 2), .lastData = checked({start1, end2})},
         "1 2 ",
         0,
         true},
        {"the copy damaged too",
         {.data = changed(three, R"(messageIdx\":)", 1), .lastData = changed(three, R"(messageIdx\":)", 1)},
         "1 ",
         0,
         true},
        {"no copy, and one behind it", {.data = changed(three, R"(messageIdx\":)")}, "", 0, true},
        {"no copy of a start, which nothing waits for",
         {.data = changed(three, R"(messageIdx\":)"), .typeList = startEndStart},
         "2 3 ",
         0,
         true},
        {"no copy of an end, which the rest waits for",
         {.data = changed(three, R"(messageIdx\":)", 1), .typeList = startEndStart},
         "1 ",
         0,
         true},
        {"no copy of a start, and the names out of step",
         {.data = changed(three, R"(messageIdx\":)"),
          .typeList = list({"Net_LevelStart", "Net_LevelStart", "Net_LevelEnd"})},
         "",
         0,
         true},
        {"a body with no envelope", {.data = list({start1, "[", end2})}, "1 ", 0, true},
        {"duplicated", {.data = duplicated(checked({start1, end2}))}, "1 2 ", 0, false},
        {"one number twice", {.data = list({start1, request(1, 107), end2})}, "1 2 ", 1, false},
        {"in another order", {.data = list({end2, start1})}, "1 2 ", 0, false},
        {"of a later build", {.data = list({start1, request(2, 999), start3})}, "1 3 ", 1, false},
        {"a damaged key", {.data = changed(three, R"("eventLis)")}, "", 0, false},
    };
    for (const auto& [name, files, indices, keptAside, isDamaged] : cases) {
        SCOPED_TRACE(name);
        const MustSendQueueData::Contents read = files.Read();
        std::string found;
        // The queue runs by number and not by place in the file, so "in another order" also yields
        // "1 2 ".
        for (const auto& [index, entry] : read.queue) found += fmt::format("{} ", index);
        EXPECT_EQ(found, indices);
        EXPECT_EQ(read.unread.size(), keptAside);
        EXPECT_EQ(read.isDamaged, isDamaged);

        // What is written back reads the same, whole.
        const MustSendQueueData saved = MustSendQueueData::GetJSonString(read.queue, read.unread);
        const MustSendQueueData::Contents again = saved.Read();
        EXPECT_EQ(again.queue.size(), read.queue.size());
        EXPECT_EQ(again.unread.size(), keptAside);
        EXPECT_FALSE(again.isDamaged);
    }
}

// One way of damaging the pair: which file is cut, how much of it is left, and whether its last
// good copy is missing too.
struct PairDamage {
    const char* name;
    const char* file;
    int keptThirds;  // Of the file's length.
    bool isLastCopyLost;
};

// GoogleTest finds this by its name and uses it to print the parameter, which it would otherwise
// show as raw bytes.
void PrintTo(const PairDamage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedMustSendFile : public DataTest, public testing::WithParamInterface<PairDamage> {};

// Each request names its own kind, so the names are no more than a check, and a damaged file of the pair is
// read from its last good copy.
TEST_P(DamagedMustSendFile, CostsAtMostItsLastChange) {
    constexpr int OnlineWins = 4;
    constexpr int OfflineWins = 3;
    StartOnline();
    for (int level = 1; level <= OnlineWins; ++level) Send::Net_LevelEnd({.gid = level, .gameResult = true});
    Settle();
    App().Quit();
    StartOffline();
    for (int level = OnlineWins + 1; level <= OnlineWins + OfflineWins; ++level)
        Send::Net_LevelEnd({.gid = level, .gameResult = true});
    App().Quit();

    const PairDamage& damage = GetParam();
    const std::filesystem::path damaged = dataFolder.Path() / damage.file;
    // Keeping 0 thirds empties the file, and keeping 1 leaves its first third, which breaks off in
    // the middle of the JSON.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) * damage.keptThirds / 3);
    if (damage.isLastCopyLost) std::filesystem::remove(platform::LastCopyOf(damaged));
    App().SetNetwork(true);
    Start();
    Settle();
    // The copy may be one change behind the file, so reading it may cost the last of the seven
    // wins and level 7 is enough. Without a copy only the names are damaged, the bodies are
    // complete, and the level must be 8.
    const int lastWon = OnlineWins + OfflineWins - (damage.isLastCopyLost ? 0 : 1);
    EXPECT_GE(Server().GetAccount().level, lastWon + 1) << "at most the last win is lost";
    EXPECT_EQ(CountLogged(fmt::format("{} is set aside", damaged.string())), 1);
    EXPECT_TRUE(HasSaved(std::string(damage.file) + ".unreadable"));
}

INSTANTIATE_TEST_SUITE_P(, DamagedMustSendFile,
                         testing::Values(PairDamage{"NamesEmptied", "MustSendMessagesType.dat", 0, true},
                                         PairDamage{"NamesCut", "MustSendMessagesType.dat", 1, false},
                                         PairDamage{"BodiesCut", "MustSendMessages.dat", 1, false}),
                         [](const testing::TestParamInfo<PairDamage>& test) { return test.param.name; });

// RequestLost never reaches the server. With ReplyLost the server has acted but the game does not
// know, and ReplyCutShort brings an answer that cannot be read. The last two also lose the reply
// and then replace the server or the game.
enum class Mishap { RequestLost, ReplyLost, ReplyCutShort, ServerRestarted, GameKilled };

// A first run without any network, and then a second in which one request meets with a mishap.
class OfflinePlay : public testing::TestWithParam<Mishap> {
protected:
    // Must equal the number of must-send calls in PlayOffline. It sets both the points at which a
    // mishap can strike and the last number expected, 15234 + 7 = 15241.
    static constexpr int RequestCount = 7;

    static void Begin(drive::Driver& driver) {
        driver.Launch();
        StartData(driver);
    }

    // Returns the player as the game had it when it quit.
    static UserInfo PlayOffline(drive::Driver& driver) {
        driver.App().SetNetwork(false);
        Begin(driver);
        UserInfo& player = DataManager::MyInfo();
        // Balances are credited by the completions and not by the messages, so play without a
        // screen has to supply them itself.
        const Action<bool, int> earn = [](bool, int coins) { DataManager::MyInfo().EarnCoin(coins); };

        ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::TNT});
        Send::Net_LevelStart(1, nullptr);
        Send::Net_IngameItemUse(2);
        // Sending the use does not lower the count, so the caller does it, as it also raises the
        // level after the win.
        player.UpdateItemCount(2, -1);
        Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, 50, nullptr);
        Send::Net_LevelEnd({.gid = 1, .gameResult = true, .earnCoins = 40}, earn);
        player.IncvreaseCurrentGameLevel();
        Send::Net_LevelEnd_ExtraCoins(1, 40, true, false, earn);
        Send::Net_Purchase_HardCurrency("zq_jewel_700", Enum_PurchaseType::cash,
                                        Receipt(driver.App().Server(), "zq_jewel_700"),
                                        [](bool, bool) { DataManager::MyInfo().EarnCash(700); });
        Send::Net_IngameItemUse(2);
        player.UpdateItemCount(2, -1);
        driver.Wait(1);

        // A copy taken before the quit, because `player` refers to the data of the running game.
        UserInfo atQuit = player;
        driver.App().Quit();
        driver.App().SetNetwork(true);
        return atQuit;
    }

    // Compared as text, so that a failure shows at once which of the goods is off.
    static std::string Goods(const UserInfo& player) {
        return fmt::format("level {}, {} coins, {} jewels, items {} {}", player.current_game_level,
                           player.coin, player.cash, player.GetItemCount(2), player.GetItemCount(7));
    }

    // Point 0 is the device authorisation.
    void RunWithMishapAt(int point) {
        // Each point gets a fresh folder and with it a new device and account. The folder is
        // declared before the driver and so outlives it.
        const TempFolder folder;
        drive::Driver driver({.dataDir = folder.Path(), .scene = "Stage"}, 10);
        Application& app = driver.App();
        const std::string expected = Goods(PlayOffline(driver));

        const Mishap mishap = GetParam();
        // That many requests pass before the mishap. At point 3 these are the authorisation, 15235
        // and 15236, and it strikes 15237. A restarted server and a killed game take the last
        // branch and lose the reply too.
        app.Network().Script({.match = "/api/",
                              .skip = point,
                              .loss = mishap == Mishap::RequestLost     ? Loss::Request
                                      : mishap == Mishap::ReplyCutShort ? Loss::None
                                                                        : Loss::Reply,
                              .garble = mishap == Mishap::ReplyCutShort});
        // Started step by step and not through Begin, because the mishap has to be met while the
        // replay is still going on.
        driver.Launch();
        DataManager::InitAllData();
        NetworkClient::Instance();
        // The log counts from one and the points from zero, so more than `point` entries mean that
        // the unlucky request has gone out.
        driver.WaitUntil([&] { return std::ssize(app.Network().Log("/api/")) > point; },
                         "the unlucky request");
        driver.Step();

        // Declared outside the branch, since the network keeps a pointer to this server until the
        // game is killed at the end.
        std::optional<standin::Server> restarted;
        if (mishap == Mishap::ServerRestarted) {
            // Opens the same data folder, so the new server knows only what the old one had
            // stored. It must still recognise a repeat of the request whose reply was lost.
            restarted.emplace(app.Clock(), standin::Server::DataFolder({.persistent = folder.Path()}),
                              ShareFolder());
            app.Network().SetServer(&*restarted);
        } else if (mishap == Mishap::GameKilled) {
            app.Kill();
            Begin(driver);
        }
        // The pump starts only after the replay is done, so that new requests cannot get in
        // between the stored ones.
        driver.WaitUntil([] { return !NetworkClient::Instance()->IsSyncingOfflineData(); }, "the replay");
        NetworkClient::Instance()->StartNetworkThread();
        Settle(driver);
        // Equal neighbours are allowed, as a repeat keeps its number, but no request may go out
        // after one with a higher number.
        EXPECT_TRUE(std::ranges::is_sorted(SentIndices(app.Network())));
        EXPECT_EQ(SentIndices(app.Network()).back(), 15234 + RequestCount);

        DataManager::MyInfo().coin = -1;  // So that only the server's word can put it right.
        test::LogIn(driver);
        // A request that was lost leaves the goods short, and one that was counted twice pays or
        // charges too much, so equality shows that each took effect exactly once.
        EXPECT_EQ(Goods(DataManager::MyInfo()), expected);
        app.Kill();
    }
};

TEST_P(OfflinePlay, ReachesTheServerInOrderAndExactlyOnce) {
    // Eight runs for each mishap: point 0 for the authorisation, and 1 to 7 for the stored
    // requests.
    for (int point = 0; point <= RequestCount; ++point) {
        SCOPED_TRACE(point);
        RunWithMishapAt(point);
    }
}

INSTANTIATE_TEST_SUITE_P(, OfflinePlay,
                         testing::Values(Mishap::RequestLost, Mishap::ReplyLost, Mishap::ReplyCutShort,
                                         Mishap::ServerRestarted, Mishap::GameKilled));

}  // namespace
}  // namespace solvanta::test
