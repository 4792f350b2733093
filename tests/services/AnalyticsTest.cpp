/*
 * Checks the names, parameters and order of analytics events on their way out of the game.
 * AppEvents covers those sent through AppEventManager, which go to a social service and, once it
 * is ready, to mobile analytics. FirstPartyEvents covers a client that queues its events in a file
 * and sends them one by one to the game's own server, through failures, refusals and restarts.
 * Most tests turn the received events into lines of text, so that a changed name, value or order
 * shows at once.
 */
#include <fmt/format.h>

#include "levelflow/life/LifeSystem.h"
#include "platform/DeviceInfo.h"
#include "platform/Store.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AppEventManager.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "services/social/SDKInitializer.h"

namespace solvanta::test {
namespace {

using namespace AppEventManager;
using platform::Json;

class AppEvents : public ServicesTest {
protected:
    static standin::AnalyticsSink& Sink() { return Sdk<standin::AnalyticsSink, platform::MobileAnalytics>(); }

    // "NAME KEY=value|KEY=value", a line an event.
    static std::string TakeLines() {
        std::vector<std::string> lines;
        // Takes the events out of the sink, so the next call sees just what was sent since. An
        // event without parameters would keep the space after its name, and no events give an
        // empty string.
        for (const auto& event : std::exchange(Sink().events, {})) {
            std::vector<std::string> pairs;
            for (const auto& [key, value] : event.parameters) pairs.push_back(key + "=" + value);
            lines.push_back(fmt::format("{} {}", event.name, fmt::join(pairs, "|")));
        }
        return fmt::format("{}", fmt::join(lines, "\n"));
    }
};

TEST_F(AppEvents, CarryTheirNamesAndParametersInOrder) {
    StartOnline();
    UserInfo& player = DataManager::MyInfo();
    player.ca_uid = "U";
    player.cash = 70;
    player.current_game_level = 12;
    GameOptionInfo::Get().MaxLevel = 100;
    player.myItemList.clear();
    // Items 2 to 7 get 20 to 70, a different count for each, so a mix-up of two items would show
    // in the expected line: item 2 is the hammer with 20, item 5 the vacuum with 50. An item that
    // was not set, the mirror ball, reads 0.
    for (int iid = 2; iid <= 7; ++iid) player.SetItemCount(iid, iid * 10);
    player.ResetSTMData();
    DataManager::StatisticInfo().current_level_fail_count = 2;
    DataManager::ContentsDataInfo().PartyTimeDataOnLogin.reset();
    DataManager::LocalOption() = {.Option_BGM = true, .Option_SFX = false};
    LifeSystem::Instance()->Init(DataManager::UserInfo().lifeData);
    DataManager::UserInfo().lifeData.life_count = 5;
    // Drops whatever starting and preparing the player has sent, from both receivers, as their
    // counts are compared for each case below.
    TakeLines();
    Social().events.clear();

    // Used twice for one call: completing a box sends this event and then the same again with its
    // name prefixed by "SECOND_".
    const std::string box =
        "BOX_COMPLETED_M PLAYER_UID=U|PLAYER_VIP_TIER=NON-PAYER|DID_PLAYER_EVER_PAY=NO|"
        "PLAYER_INGAME_ITEM_REMAINS_HAMMER=20|PLAYER_INGAME_ITEM_REMAINS_DRILL=30|"
        "PLAYER_INGAME_ITEM_REMAINS_VACUUM=50|PLAYER_INGAME_ITEM_REMAINS_DICE=40|PLAYER_BOOSTER_REMAINS_"
        "ROCKET=60|"
        "PLAYER_BOOSTER_REMAINS_TNT=70|PLAYER_BOOSTER_REMAINS_MIRRORBALL=0|PLAYER_JEWEL_BALANCE_BEFORE_EVENT="
        "70|"
        "PLAYER_LEVEL_HIGHEST_PLAYABLE=12|IS_PARTY_TIME=0|EVENT_UTC_DATE=20250304(UTC)|MISSION_LEVEL=2|"
        "PLATFORM=android";
    // The parameters with which both item events begin, right after their names.
    const std::string itemUser =
        "PLAYER_UID=U|DEVICE_PLATFORM=android|DID_PLAYER_EVER_PAY=NO|DID_PLAYER_LOGGED_IN_AS=Guest|"
        "PLAYER_COIN_BALANCE_BEFORE_EVENT=70|";
    // clang-format off
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { AppEvent_REWARD_AD_WATCHING_STARTED(Enum_AD_Step::AD_to_game, Enum_AD_Type::x2_Coin); },
         "REWARD_AD_WATCHING_STARTED STEP=AD_to_game|ACCESSED_BY=x2_Coin|DEVICE_PLATFORM=android"},
        {[] { AppEvent_INTERSTITAL_AD_WATCHING_STARTED(Enum_AD_Type::Fail_Count); },
         "REWARD_AD_WATCHING_STARTED ACCESSED_BY=Fail_Count|DEVICE_PLATFORM=android"},
        {[] { AppEvent_REWARD_AD_WATCHING_COMPLETED("Item_Popup"); },
         "REWARD_AD_WATCHING_COMPLETED ACCESSED_BY=Item_Popup|DEVICE_PLATFORM=android"},
        {[] { AppEvent_REWARD_AD_WAIT_POPUP("REWARD_AD_CANCEL_WAIT", Enum_AD_Type::Daily_Reward); },
         "REWARD_AD_CANCEL_WAIT ACCESSED_BY=Daily_Reward|DEVICE_PLATFORM=android"},
        {[] { AppEvent_CrossPromotion("Click"); },
         "CROSS_PROMOTION STEP=Click|PLAYER_UID=U|DEVICE_PLATFORM=android"},
        {[] { AppEvent_PP_POPUP_FUNNEL_M_1("02. Age Entered"); },
         "PP_POPUP_FUNNEL_M_1 STEP=02. Age Entered|DEVICE_PLATFORM=android|DEVICE_LANGUAGE=" +
         platform::DeviceInfo::Read().language},
        {[] { AppEvent_REWARD_AD_LOAD_FAILED(static_cast<Enum_AD_Type>(42)); },
         "REWARD_AD_LOAD_FAILED ACCESSED_BY=etc|DEVICE_PLATFORM=android"},
        {[] { AppEvent_DAILY_AD_REWARD_GAINED("Coin"); },
         "DAILY_AD_REWARD_GAINED GAINED_ITEM=Coin|DEVICE_PLATFORM=android|DID_PLAYER_EVER_PAY=No|"
         "SHOWN_TO_WHOM=Less than 14 days since installed"},
        {[] { AppEvent_PURCHASE_STEP("p", IAP_PURCHASE_STEP::IAP_SUCCES); },
         "PURCHASE_STEP PLAYER_UID=U|STEP=1 - 1: IAP_SUCCESS|RECEIPT_ID=N/A|PRODUCT_ID_INTERNAL=p|RESTORE_ERROR=N/A"},
        {[] { AppEvent_JEWEL_PURCHASED_M("p", "Starter Pack", 100, "N/A"); },
         "JEWEL_PURCHASED_M PLAYER_UID=U|PLATFORM=android|EPISODE_NUMBER=10011|LEVEL_NUMBER=12|"
         "PLAYER_TOTAL_PURCHASE_COUNT=0|HOW_MANY_JEWELS=100|PRODUCT_TYPE=Starter Pack|PRODUCT_TYPE_SPECIFIC=p|"
         "DID_CLICK_MORE_PRODUCT=N/A|IS_PARTY_TIME=-1"},
        {[] { AppEvent_JEWEL_CONSUMED(Enum_JewelUseType::Buy5Life, 50); },
         "JEWEL_CONSUMED PLAYER_UID=U|PLATFORM=android|EPISODE_NUMBER=10011|LEVEL_NUMBER=12|CATEGORY=Buy5Life|"
         "HOW_MANY_JEWELS=50"},
        {[] { AppEvent_MOVE_PURCHASED(); },
         "MOVE_PURCHASED PRICE_IN_JEWEL=50|CUMSUM_PURCHASE_COUNT_INCLUDING_THIS=0|PURCHASE_COUNT_INCLUDING_THIS=-1|"
         "PLAYER_LIFE_REMAINS=6|LEVEL_NUMBER=-1|LEVEL_OBJECTIVE_LEFT=-1|COUNT_ALREADY_SPENT_INGAME_ITEM=0|"
         "DEVICE_PLATFORM=android"},
        {[] { AppEvent_LEVEL_STARTED(12, 0); },
         "LEVEL_STARTED LEVEL_NUMBER=12|LEVEL_GAME_MODE=COLLECT_MODE|DEVICE_PLATFORM=android|PREVIOUSLY_FAIL_COUNT=2|"
         "PLAYER_LIFE_REMAINS=6|GOAL_COUNT=-1|IS_BOXMISSION=OFF"},
        {[] { AppEvent_LEVEL_CLEARED(12, 2, 90, 30, 61); },
         "LEVEL_CLEARED LEVEL_NUMBER=12|LEVEL_GAME_MODE=COLLECTTILE_MODE_MODE|COIN_EARNED_TOTAL=90|COIN_BONUS=30|"
         "DEVICE_PLATFORM=android|PREVIOUSLY_FAIL_COUNT=2|PLAYTIME_IN_SECONDS=61|PLAYER_LIFE_REMAINS=6|"
         "IS_BOXMISSION=OFF"},
        {[] { AppEvent_LEVEL_FAILED(12, 9, 61); },
         "LEVEL_FAILED LEVEL_NUMBER=12|LEVEL_GAME_MODE=|DEVICE_PLATFORM=android|PREVIOUSLY_FAIL_COUNT=2|"
         "PLAYTIME_IN_SECONDS=61|IS_BOXMISSION=OFF"},
        {[] { AppEvent_COIN_EARNED(12, 90, false); }, "COIN_EARNED HOW_MANY_COIN=90|LEVEL_NUMBER=12|EARNED_BY=Bonus"},
        {[] { AppEvent_Start_Item_Used(12, "Booster - TNT", 20, 4); },
         "START_ITEM_USED " + itemUser + "LEVEL_NUMBER=12|NUMBER_OF_THIS_ITEM_AFTER_USED=4|IS_LEAGUE_ON=offline|"
         "IS_PARTYTIME_ON=0|PLAYER_LIFE_REMAINS=5|ITEM_TYPE=Booster - TNT|ITEM_PRICE_IN_COIN=20|"
         "WHERE=Ingame - Level|IS_BOXMISSION=OFF"},
        {[] { LifeSystem::Instance()->AddUnlimitedLife(90'000); AppEvent_Ingame_Item_Used("Dart", 25, 1); },
         "INGAME_ITEM_USED " + itemUser + "ITEM_TYPE=Dart|ITEM_PRICE_IN_COIN=25|NUMBER_OF_THIS_ITEM_AFTER_USED=1|"
         "NUMBER_OF_MOVES_GIVEN=-1|NUMBER_OF_MOVES_LEFT=-1|IS_LEAGUE_ON=offline|IS_PARTYTIME_ON=0|"
         "PLAYER_LIFE_REMAINS=100|WHERE=Ingame - Level|IS_BOXMISSION=OFF"},
        {[] { AppEvent_STM_Box_Completed(2); }, box + "\nSECOND_" + box},
        {[] { DataManager::MyInfo().AddPayCount(); AppEvent_STM_Started(); },
         "MISSION_STARTED PLAYER_UID=U|PLAYER_VIP_TIER=VIP 0|DID_PLAYER_EVER_PAY=YES|DID_PLAYER_LOGGED_IN_AS=Guest|"
         "PLAYER_JEWEL_BALANCE_BEFORE_EVENT=70|PLAYER_LEVEL_HIGHEST_PLAYABLE=12"},
        {[] { AppEvent_BUTTON_CLICKED(Enum_AppEvent_ButtonType::Episode_Special); },
         "BUTTON_CLICKED CATEGORY=Episode_Special"},
        {[] { AppEvent_OBJ_INSTALLED(3, 10011); }, "OBJ_INSTALLED OBJ_ORDER=3|EPISODE_NUMBER=10011|PLATFORM=android"},
        {[] { AppEvent_OBJECT_CHANGE(7, true, 10011); },
         "OBJECT_CHANGE SLOT_ID=7|DID_PLAYER_EVER_PAY=YES|EPISODE_NUMBER=11"},
        {[] { AppEvent_EpisodeShare(10011); }, "SHARE_CLICKED EPISODE_NUMBER=10011|DEVICE_PLATFORM=android"},
        {[] { AppEvent_SESSION_SOUND_CHECK("1. LOBBY", 3); },
         "SESSION_SOUND_CHECK LEVEL_NUMBER=12|WHERE_DID_YOU_CHANGED=1. LOBBY|SOUND_CHANGED_STATUS=BGM_ON / SFX_OFF|"
         "DID_SOUND_CHANGED_COUNT=3"},
        {[] { APPEVENT_SESSION_SOUND_SETTING("2. Lobby Scence"); },
         "SESSION_SOUND_CHECK SOUND_SETTING_STATUS=0|SOUND_RECORD_SCENCE=2. Lobby Scence|"
         "SOUND_CHANGED_STATUS=BGM_ON / SFX_OFF"},
        {[] { Already__SOUND_SETTING_SEND_ON_LOBBY() = true; APPEVENT_SESSION_SOUND_SETTING("again"); }, ""},
    };
    // clang-format on
    for (const auto& [send, expected] : cases) {
        // The cases share one player and run in the order listed, and some change what later ones
        // expect. AddUnlimitedLife makes the item event report 100 lives, and AddPayCount turns
        // DID_PLAYER_EVER_PAY to YES for the events after it. A new case therefore belongs where
        // the state it expects holds.
        send();
        // Each event has to reach both receivers. The last case expects none, because the flag it
        // sets says that the sound setting has already been sent.
        ASSERT_EQ(Social().events.size(), Sink().events.size()) << expected;
        EXPECT_EQ(TakeLines(), expected);
        // TakeLines has emptied the other receiver, so this one is emptied to match.
        Social().events.clear();
    }

    // Kept out of the table because the days since install differ from run to run. In the pattern
    // a dot stands for each "|", which would otherwise mean a choice, and the number may be
    // negative or have an exponent.
    AppEvent_PURCHASES(300, "p", Enum_Purchase_Access_Type::CLICK_ICON);
    EXPECT_THAT(
        TakeLines(),
        ::testing::MatchesRegex(
            "PURCHASES "
            "PLAYER_TOTAL_PURCHASE_COUNT=0.PLAYER_LEVEL_HIGHEST_PLAYABLE=12.HOW_MANY_JEWELS=300.PRODUCT_NAME="
            "p."
            "PLAYER_UID=U.DEVICE_PLATFORM=android.LEVEL=-1.CONTINUOUS_SUCCESS=-1.SUCCESSIVE_FAILURE=-1."
            "HOW_MANY_GOAL_REMAINS=-1.PLAYER_DAYS_SINCE_INSTALL=[-0-9.e]+.ACCESS_FROM=CLICK_ICON"));
}

TEST_F(AppEvents, ReachMobileAnalyticsOnlyWhenReadyAndCutShort) {
    Launch("Stage");
    // Thirty parameters, more than the 25 that mobile analytics is given.
    Json many;
    for (int i = 0; i < 30; ++i) many.Set(std::to_string(i), i);
    SendEvent("EARLY", many);
    // Before mobile analytics is ready the event does not reach it.
    EXPECT_THAT(Sink().events, IsEmpty());

    MobileAnalyticsInitialized() = true;
    SendEvent("LATE", many);
    EXPECT_EQ(Sink().events.at(0).parameters.size(), 25);
    // The cut applies to mobile analytics alone; the social service still gets all thirty.
    EXPECT_EQ(Social().events.back().parameters.Size(), 30);
}

TEST_F(AppEvents, FollowTheFunnelInTheFirstRunOnly) {
    // One run of the funnel. It sends a step before the SDK exists, creates the SDK initializer
    // twice, and waits 5.5 seconds for the timed events. A launch that is counted twice or a step
    // that comes too early would show in the lists below.
    const auto play = [this] {
        Start();
        AppEvent_INITIAL_LAUNCH_FUNNEL("before the SDK");
        SDKInitializer::CreateSDKInitializer();
        SDKInitializer::CreateSDKInitializer();
        Wait(5.5);
        AppEvent_INITIAL_LAUNCH_FUNNEL_forLevelPlay(1, false);
        AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ("Cutscene Started");
        AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ("Cutscene Ended");
    };
    play();
    // The step sent before the SDK is missing, and the launch appears once despite the two
    // creations. The level's number is added to the end of its step.
    EXPECT_THAT(Sent("INITIAL_LAUNCH_FUNNEL"), ElementsAre("00. App Launched", "101.Level Cleared1"));
    // The two steps are numbered in the order they were sent, from 00.
    EXPECT_THAT(Sent("INITIAL_LAUNCH_FUNNEL_OBJ"), ElementsAre("00.Cutscene Started", "01.Cutscene Ended"));
    EXPECT_EQ(Sent("FIRST_SESSION_TIME").size(), 2);

    // The same run after a restart. It is no longer the first, so none of its steps may be sent.
    App().Kill();
    play();
    EXPECT_THAT(Social().events, IsEmpty());
}

// Drives the client for the game's own server and reads back what that server received.
class FirstPartyEvents : public ServicesTest {
protected:
    // Where the client keeps events that have not been delivered. Tests read it, spoil it or block
    // it under this name.
    static constexpr char QueueFile[] = "AppEventRestore.json";

    static HalvexAnalyticsManagerWrapper& Client() { return *HalvexAnalyticsManagerWrapper::Instance(); }

    // The short wait lets the client begin its first request without reaching any retry, so the
    // tests can count their seconds from here.
    void StartClient() {
        Start();
        Client().Init();
        Wait(0.05);
    }

    // Names in the order of the server's list, which is how the tests check both order and
    // duplicates.
    std::vector<std::string> Received() {
        std::vector<std::string> names;
        for (const Json& event : Server().AnalyticsEvents()) names.push_back(event["ev_name"].AsString());
        return names;
    }
};

TEST_F(FirstPartyEvents, ArriveInOrderAcrossFailuresAndARestart) {
    // The first run has no network, so its three events have to reach the second run through the
    // queue file.
    App().SetNetwork(false);
    StartClient();
    Client().LogLevelStart(10'000);
    Wait(1);
    App().Kill();

    App().SetNetwork(true);
    // The first two requests of the second run fail, and the client has to keep the event at the
    // head of the queue and try again.
    Network().Script({.match = "/analytics", .times = 2, .status = 503});
    StartClient();
    // A second Init in the same run must not open another session: the list below has one
    // session_start for each run.
    Client().Init();
    Wait(14);
    // One request goes out at the start and one after 5 seconds. The next would be due after
    // another 10, at about 15, and the test has waited just over 14.
    EXPECT_EQ(Network().Log("/analytics").size(), 2) << "the waits are 5 and then 10 seconds";
    // A new event does not wait for that retry: it sets the queue going, and the older events go
    // out ahead of it.
    Client().LogOutOfMoves(1.2345678f, 3);
    Wait(5);

    ASSERT_THAT(Received(),
                ElementsAre("registered", "session_start", "level_start", "session_start", "out_of_moves"));
    const std::vector<Json> events = Server().AnalyticsEvents();
    // The key has to be present with a null value. Has tells that from a key left out.
    EXPECT_TRUE(events[0].Has("user_id") && events[0]["user_id"].IsNull());
    // The two events without parameters differ on the wire: "registered" sends an empty list and
    // "session_start" a null.
    EXPECT_EQ(events[0]["params"].Dump(), "[]");
    EXPECT_EQ(events[1]["params"].Dump(), "null");
    EXPECT_EQ(events[2]["params"].At(0).Dump(),
              R"({"key":"level","string_value":null,"numeric_value":10000.0})");
    // The float 1.2345678 arrives rounded to six decimals.
    EXPECT_EQ(events[4]["params"].At(1)["numeric_value"].AsDouble(), 1.234568);
    // The file holds an empty list once the server has taken everything, so nothing is sent twice
    // at the next start.
    EXPECT_EQ(Saved(QueueFile), "[]");
}

TEST_F(FirstPartyEvents, CarryTheirNamesAndParametersInOrder) {
    StartClient();
    // Fixed, so that the expected lines can contain it.
    Client().GameSessionID = "S";
    // Handed to each case, though just the two purchase events use it. The two ids differ so that
    // a swap would show: storeId goes out as sku and id as internal_sku.
    const platform::Product product{
        .id = "zq_jewel_300_new", .storeId = "store.300", .currencyCode = "EUR", .price = 4.99};
    // clang-format off
    const std::pair<void (*)(const platform::Product&), std::string> cases[] = {
        {[](const auto& p) { Client().LogPurchaseEvent(p); },
         "purchase price=4.99|currency=\"EUR\"|sku=\"store.300\"|internal_sku=\"zq_jewel_300_new\""},
        {[](const auto& p) { Client().LogPurchaseInitiatedEvent(p); },
         "purchase_initiated price=4.99|currency=\"EUR\"|sku=\"store.300\"|internal_sku=\"zq_jewel_300_new\""},
        {[](const auto&) { Client().LogLevelStart(7); }, "level_start level=7.0|session_id=\"S\""},
        {[](const auto&) { Client().LogLevelClear(7, 3, 4, true); },
         "level_clear level=7.0|session_id=\"S\"|stars=3.0|left_moves=4.0|is_finale_skipped=1.0"},
        {[](const auto&) { Client().LogOutOfMoves(0.25f, 7); }, "out_of_moves level=7.0|progress=0.25|session_id=\"S\""},
        {[](const auto&) { Client().LogLevelFailed(0.5f, 7); }, "level_fail level=7.0|progress=0.5|session_id=\"S\""},
        {[](const auto&) { Client().LogLevelQuit(0.75f, 7); }, "level_quit level=7.0|progress=0.75|session_id=\"S\""},
        {[](const auto&) { Client().LogInterstitialAdsImpression("Fail_Count"); },
         "interstitial_ads_impression source_category=\"Fail_Count\""},
        {[](const auto&) { Client().LogRewardAdsImpression("x2_Coin", -1); }, "reward_ads_impression purpose=\"x2_Coin\""},
        {[](const auto&) { Client().LogRewardAdsImpression("x2_Coin", 0); },
         "reward_ads_impression purpose=\"x2_Coin\"|level=0.0"},
        {[](const auto&) { Client().LogRewardAdsCanceled("etc"); }, "reward_ads_canceled purpose=\"etc\""},
        {[](const auto&) { Client().LogRewardAdsFinished("etc"); }, "reward_ads_finished purpose=\"etc\""},
    };
    // clang-format on
    for (const auto& [send, expected] : cases) send(product);
    Wait(1);

    // "NAME key=value|key=value", a value being the one of string_value and numeric_value that is set.
    std::vector<std::string> lines;
    for (const Json& event : Server().AnalyticsEvents()) {
        std::vector<std::string> pairs;
        for (const Json& param : event["params"].Items()) {
            // Exactly one of the two values is set. The comparison fails when both are null and
            // also when neither is.
            EXPECT_NE(param["string_value"].IsNull(), param["numeric_value"].IsNull()) << param.Dump();
            const Json& value =
                param["string_value"].IsNull() ? param["numeric_value"] : param["string_value"];
            pairs.push_back(param["key"].AsString() + "=" + value.Dump());
        }
        lines.push_back(fmt::format("{} {}", event["ev_name"].AsString(), fmt::join(pairs, "|")));
        // Checked after the line was added, so a size of 1 means the first event. That one goes
        // out without a user, and the later ones have to carry one.
        EXPECT_EQ(event["user_id"].IsNull(), lines.size() == 1) << lines.back();
    }
    // The two more are "registered" and "session_start", which StartClient causes before the cases
    // run. The comparison below skips them for the same reason.
    ASSERT_EQ(lines.size(), std::size(cases) + 2);
    // Numbers go out as doubles, so level 7 reads 7.0. For the rewarded ad a level of -1 leaves
    // the parameter out, while 0 is a real value and is sent as 0.0.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i + 2], cases[i].second);
}

TEST_F(FirstPartyEvents, AreDroppedOnlyWhenTheEventItselfIsRefused) {
    // The answers are used in turn. The 422 meets "registered", which is dropped for good. The 403
    // meets "session_start", which stays in the queue and arrives with the retry after 5 seconds,
    // within the 6 waited here.
    Network().Script({.match = "/analytics", .status = 422});
    Network().Script({.match = "/analytics", .status = 403});
    StartClient();
    Wait(6);
    EXPECT_THAT(Received(), ElementsAre("session_start"));
}

TEST_F(FirstPartyEvents, ARetryThatFindsTheQueueDrainedDoesNothing) {
    Network().Script({.match = "/analytics", .status = 503});
    StartClient();
    // Long enough for the failure to come back, and well short of the retry 5 seconds after it.
    Wait(1);
    Client().LogLevelStart(1);  // Sends the whole queue before the retry is due.
    Wait(10);
    EXPECT_THAT(Received(), ElementsAre("registered", "session_start", "level_start"));
    // One failed request and three that deliver an event each. When the retry comes due the queue
    // is empty, and a fifth request would mean that it had sent something anyway.
    EXPECT_EQ(Network().Log("/analytics").size(), 4);
}

TEST_F(FirstPartyEvents, GoOnWhenTheirFileIsDamagedOrCannotBeWritten) {
    // Saved text that breaks off in the middle of a key. The client has to start with an empty
    // queue instead of failing.
    PutSaved(QueueFile, R"([{"Index":1,"EventD)");
    StartClient();
    // From here on the queue cannot be saved, so the next event has to be delivered from memory.
    BlockFile(QueueFile);
    Client().LogGameReady();
    // The second call adds nothing: the server is expected to see game_ready once.
    Client().LogGameReady();
    Wait(1);
    EXPECT_THAT(Received(), ElementsAre("registered", "session_start", "game_ready"));
    // The failed save leaves a trace in the log and does not stop the sending.
    EXPECT_GT(CountLogged("SaveRestoreFile"), 0);
}

}  // namespace
}  // namespace solvanta::test
