// Every message, over a real socket, against the stand-in server.
#include "data/DataFixture.h"
#include "data/state/DefineValues.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "platform/Settings.h"
#include "platform/Signature.h"
#include "platform/desktop/CurlHttp.h"
#include "standin/server/SocketFront.h"

namespace solvanta::test {
namespace {

// Real HTTP that keeps what it sends, and lets no virtual time pass while it waits.
class WireTap final : public platform::Http {
public:
    // Holds only requests whose address contains "/api/", in the order they were sent. Nothing
    // here empties it, so ExpectSent looks at the last element and not at a count.
    std::vector<platform::HttpRequest> sent;

    // The copy is taken before the request is moved into curl, because after the move its address
    // and body could no longer be read. Requests to other addresses go out unrecorded and so
    // cannot become the last entry that ExpectSent compares.
    RequestId Send(platform::HttpRequest request, Completion completion) override {
        if (request.url.find("/api/") != request.url.npos) sent.push_back(request);
        return curl.Send(std::move(request), std::move(completion));
    }
    void Cancel(RequestId id) override { curl.Cancel(id); }
    float Progress(RequestId id) const override { return curl.Progress(id); }
    // Answers by itself instead of asking curl, so the game counts as online throughout these
    // tests.
    bool IsReachable() const override { return true; }
    // The wait comes before the poll, so that replies arriving during it can be handed to their
    // completions in the same pass.
    void Poll() override {
        curl.WaitForReplies();
        curl.Poll();
    }

private:
    platform::CurlHttp curl;
};

class Protocol : public DataTest {
protected:
    // The order matters: the hook asks the front for its address, and it also sets `wire`, so the
    // front must exist and the hook must be stored before Start brings the services up.
    void SetUp() override {
        front.emplace(Server());
        App().Options().adjustServices = [this](platform::Services& services) {
            wire = &services.Add<platform::Http, WireTap>();
            for (const auto& [key, value] : Server().SettingsFor(front->Address())) {
                services.Get<platform::Settings>().Set(key, value);
            }
        };
        Server().SetOption(standin::Option::MaxLevel, 150);
        // The account gets its level and balances before the game starts, and the tests build on
        // these numbers: the login must bring level 50, a price of 7 leaves 993 coins, and a pack
        // of 700 makes 1200 of the 500 jewels.
        Server().EditAccount([](standin::Account& account) {
            account.level = 50;
            account.coins = 1000;
            account.jewels = 500;
        });
        Start();
        // ExpectSent spells this number out in the body it expects, so the two must change
        // together.
        DefineValues::Version() = 142;
    }

    // The last request was answered, and was this to the byte. The player's id is the one it had at the time.
    void ExpectSent(int index, int type, const std::string& uri, const std::string& fields = "") {
        // Read before Settle, because the reply may change the id: Net_AuthDevice goes out under
        // the old id, and its answer is the account's id.
        const std::string ca_uid = DataManager::GetCAUID();
        Settle();
        // Only the last request is compared. If settling made the game send a further one by
        // itself, that one would be checked here, so a test sends one message for each ExpectSent.
        const platform::HttpRequest& request = wire->sent.back();
        EXPECT_EQ(request.method + " " + request.url, "POST " + front->Address() + "/api" + uri);
        EXPECT_EQ(request.headers,
                  (std::map<std::string, std::string>{{"Content-Type", "application/json"}}));
        // Index 0 is expected to carry "isFromFailedCache":true, and other indices false. The
        // extra fields follow after a comma, or nothing follows if there are none: ExpectSent(0,
        // 101, "/auth/device") expects a body that ends in "isFromFailedCache":true}.
        EXPECT_EQ(request.body,
                  fmt::format(R"({{"messageIdx":{},"messageType":{},"version":142,"uri":"{}","ca_uid":"{}",)"
                              R"("device_id":"{}","device":"android","isFromFailedCache":{}{}{}}})",
                              index, type, uri, ca_uid, DefineValues::DeviceUniqueID(), index == 0,
                              fields.empty() ? "" : ",", fields));
        EXPECT_EQ(CountLogged("OnFailedSendMessage"), 0) << uri;
    }

    // A completion that writes its arguments into `answer`.
    template <class... Args>
    Action<Args...> Note() {
        // Set when the completion is made, which is before the message is sent. A message that
        // never calls back therefore leaves "none", and not the answer of the message before it.
        answer = "none";
        // Each argument is written with a space behind it, the pieces are joined, and the last
        // space is dropped: (true, 40) becomes "true 40". The fold has no value for an empty pack,
        // so at least one argument type is needed.
        return Always(
            [this](Args... args) { answer = ((fmt::format("{} ", args)) + ...), answer.pop_back(); });
    }

    // Equal balances are not enough: the log must also be free of the game's own complaints, since
    // a difference that a reply has already put right would show only there.
    void ExpectPurseAgrees() {
        EXPECT_EQ(DataManager::MyInfo().coin, Server().GetAccount().coins);
        EXPECT_EQ(DataManager::MyInfo().cash, Server().GetAccount().jewels);
        EXPECT_EQ(CountLogged("Cash Error") + CountLogged("cash error") + CountLogged("mismatch"), 0);
    }

    std::optional<standin::SocketFront> front;
    // Borrowed from the game's services, and null until the hook in SetUp has run.
    WireTap* wire = nullptr;
    std::string answer;
};

// Follows the order of a start: version, device, login, then levels. The device authorisation goes
// out with index 0, while the other messages count on from 1 without a gap for it.
TEST_F(Protocol, StartUpAndLevelDownloads) {
    Send::Net_CheckVersion(
        Always([&](const auto& data) { answer = std::to_string(data.bundle_ver_intergrated); }));
    ExpectSent(1, 100, "/auth/version", R"("locale":"en")");
    EXPECT_EQ(answer, "1");

    Send::Net_AuthDevice(Note<const std::string&>());
    ExpectSent(0, 101, "/auth/device");
    EXPECT_EQ(answer, Server().GetAccount().id);

    Send::Net_Login(Note<bool>(), "android", "");
    ExpectSent(2, 102, "/auth/login", R"("adID":"android","fb_uid":"")");
    EXPECT_EQ(answer, "true");
    EXPECT_EQ(DataManager::MyInfo().current_game_level, 50);
    EXPECT_EQ(CountLogged("RegDate Parse: true"), 1);
    ExpectPurseAgrees();

    Send::Net_LoadLevel(Always([&](bool, const LevelData* level) { answer = std::to_string(level->gid); }),
                        DataManager::GetCAUID(), 1);
    ExpectSent(3, 503, "/game/get_game_data", R"("gid":1)");
    EXPECT_EQ(answer, "1");

    Send::Net_LoadNewLevels(
        Always([&](const auto& levels, int) { answer = std::to_string(levels.at(0).gid); }), 1, 9, 0);
    ExpectSent(4, 504, "/game/get_new_game_data", R"("from_level":1,"to_level":9,"game_level_version":0)");
    EXPECT_EQ(answer, "1");

    // The same call as above now gets another answer: once the device has logged in, authorising
    // it again yields "restart" instead of the account's id.
    Send::Net_AuthDevice(Note<const std::string&>());
    Settle();
    EXPECT_EQ(answer, "restart");
}

// Two series of numbers run side by side. Most messages here count on from 15235, while /ad/view
// takes 2 from the low series and leaves no gap between 15238 and 15239. The message type does not
// decide the series, as /ad/get_reward and /ad/view are both 307.
TEST_F(Protocol, ALevelWithItsItemsJewelsAndAds) {
    LogIn();
    UserInfo& player = DataManager::MyInfo();
    const int rockets = player.GetItemCount(6);
    const int punches = player.GetItemCount(2);
    // Two boosters are added as chosen and a third through AddPartyTimeBooster. The body of the
    // start carries just two ones, so the third is not reported as a used special ball.
    ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::ROCKET});
    ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::WILD});
    ZezuVirurGlobalDataStorage::Instance()->AddPartyTimeBooster({BOOSTER_IID::TNT, true});
    Send::Net_LevelStart(50, Note<bool>());
    ExpectSent(15235, 106, "/game/start",
               R"("gid":50,"special_ball_1":1,"special_ball_2":0,"special_ball_3":1,"special_ball_move3":0)");
    EXPECT_EQ(player.GetItemCount(6), rockets - 1);

    // Copied, so that the price and count expected below are those from before the purchase.
    const ShopItemInfo bundle = *DataManager::GameInfo().shopInfo.GetShopItemInfo(2);
    Send::Net_IngameItemPurchase(2, 1, bundle.bundle_1_price, Note<bool, int, int>());
    ExpectSent(15236, 305, "/item/buy", R"("iid":2,"bundle_id":1)");
    // The completion reports success, the jewels left and the new count of the item. The jewels
    // are read after ExpectSent has settled, so they are the balance after the purchase.
    EXPECT_EQ(answer, fmt::format("true {} {}", player.cash, punches + bundle.bundle_1_cnt));

    Send::Net_IngameItemUse(2);
    ExpectSent(15237, 306, "/item/use", R"("iid":2)");
    Send::Net_ADReward(2, 1, Note<bool, int>());
    ExpectSent(15238, 307, "/ad/get_reward", R"("reward_id":2,"reward_num":1)");
    Send::Net_ADView(TO_SERVER_LOG_ADID::ADD_COIN, Note<bool>());
    ExpectSent(2, 307, "/ad/view", R"("aid":2)");

    // The price is given to the call but does not travel: the body names only the type and the
    // phase.
    Send::Net_UseJewel_ForMove(Enum_JewelUseType::Move5, DataManager::GameInfo().GetMovePrice(2), 2,
                               Note<bool>());
    ExpectSent(15239, 502, "/cash/use", R"("type":1,"phase":2)");
    Send::Net_UseJewel(Enum_JewelUseType::Buy5Life, DefineValues::MAX_LIFE_PRICE, Note<bool>());
    ExpectSent(15240, 502, "/cash/use", R"("type":3,"phase":0)");
    ExpectPurseAgrees();

    // Only some fields are set. The expected body shows that the others are still written, as 0,
    // false or an empty string, within the nested bigQuery record too.
    Send::Net_LevelEnd(
        {.gid = 50,
         .gameResult = true,
         .remainItems = {1, 0, 2, 0},
         .earnCoins = 40,
         .remainMoves = 3,
         .tableVersion = 1,
         .ingameItem1 = 1,
         .addMove5 = 2,
         .bigQuery = {{.uid = "u", .gid = 50, .move = 7, .t_1 = "b1", .t_1_count = 9, .action = 1}}},
        Note<bool, int>());
    ExpectSent(
        15241, 107, "/game/end",
        R"("gid":50,"table_version":1,"game_result":true,"remain_items":[1,0,2,0],"earn_coins":40,)"
        R"("remain_moves":3,"view_ad":false,"use_cash":false,"ingameItem1":1,"ingameItem2":0,)"
        R"("ingameItem3":0,"ingameItem4":0,"addMove3":0,"addMove5":2,"bigQuery":[{"uid":"u","gid":50,)"
        R"("date":"","session_id":"","nation":"","platform":"","move":7,"t_1":"b1","t_2":"","t_3":"",)"
        R"("t_4":"","t_1_count":9,"t_2_count":0,"t_3_count":0,"t_4_count":0,"obs_count":0,"action":1}])");
    EXPECT_EQ(answer, "true 40");
    // Since the purchase, item 2 was used once and an ad reward with id 2 and number 1 was asked
    // for. Taken together, the player's count is where the purchase left it.
    EXPECT_EQ(player.GetItemCount(2), punches + bundle.bundle_1_cnt);

    Send::Net_LevelEnd_ExtraCoins(50, 40, false, true, Note<bool, int>());
    ExpectSent(15242, 108, "/game/end_extra_coins",
               R"("gid":50,"earn_coins":40,"view_ad":false,"use_cash":true)");
    EXPECT_EQ(answer, "true 40");

    Send::Net_TutorialFinish(Enum_TutorialCode::FirstSlot);
    ExpectSent(15243, 109, "/logs/set_tutorial", R"("tutorial_index":1)");
    EXPECT_TRUE(Server().GetAccount().pendingTutorials.empty());
}

TEST_F(Protocol, Episodes) {
    LogIn();
    // Emptied first, so that the episode code checked below can only come from the reply.
    DataManager::EpisodeProgress() = {};
    Send::Net_EpisodeProgressInfo(Note<bool>(), 1);
    ExpectSent(2, 300, "/episode/info", R"("slot_version":1)");
    EXPECT_EQ(DataManager::CurrentEpisodeCode(), 10011);
    Send::Net_SpecialEpisodeProgressInfo(Note<bool>());
    ExpectSent(3, 507, "/episode_special/info");
    EXPECT_EQ(DataManager::SpecialEpisodeProgress().currentEpisodeCode, 20011);

    Send::Net_SetEpisodePrologue(10011, EPISODE_TYPE::CAREER);
    ExpectSent(15235, 304, "/logs/set_prologue", R"("episodeCode":10011)");
    EXPECT_FALSE(DataManager::EpisodeProgress().HaveToPlayPrologueCutscene());

    // The price that the game names is not the server's, whose balance wins.
    DataManager::EpisodeProgress().SetCurrentEpisodeSlotItem(1, 2, 7, 1, nullptr);
    // The item id is the episode code followed by the first two arguments, each raised by one:
    // 10011 with 1 and 2 gives 10011023, and 20011 with 0 and 0 further down gives 20011011. A
    // price of 7 is sent as a purchase, a price of 0 is not.
    ExpectSent(15236, 302, "/episode/save", R"("itemID":10011023,"isPurchase":true,"slot_version":1)");
    EXPECT_EQ(DataManager::MyInfo().coin, Server().GetAccount().coins);
    // The game takes off the 7 it was told and reaches 1000 - 7 = 993. The server reports another
    // balance, and the difference is logged once before it is adopted.
    EXPECT_EQ(CountLogged("mine:993 != server:"), 1);
    EXPECT_EQ(DataManager::EpisodeProgress().CurrentEpisodeProgressInfo().selectedSlotItems,
              Server().GetAccount().Progress(10011).slots);

    Send::Net_EpisodeClear(10011, Note<bool>());
    ExpectSent(15237, 303, "/episode/clear", R"("episodeCode":10011)");
    Send::Net_SwitchEpisode(10011, EPISODE_TYPE::CAREER);
    ExpectSent(4, 301, "/episode/move", R"("episodeCode":10011)");

    // Net_EpisodeClear takes no episode type, yet it must go to /episode_special from here on, as
    // opposed to /episode above. The entered type is therefore switched before the special episode
    // is touched.
    DataManager::CurrentEnteredEpisodeType() = EPISODE_TYPE::SPECIAL;
    Send::Net_SwitchEpisode(20011, EPISODE_TYPE::SPECIAL);
    ExpectSent(5, 301, "/episode_special/move", R"("episodeCode":20011)");
    DataManager::SpecialEpisodeProgress().SetCurrentEpisodeSlotItem(0, 0, 0, 1, nullptr);
    ExpectSent(15238, 302, "/episode_special/save",
               R"("itemID":20011011,"isPurchase":false,"slot_version":1)");
    Send::Net_EpisodeClear(20011, Note<bool>());
    ExpectSent(15239, 303, "/episode_special/clear", R"("episodeCode":20011)");
}

TEST_F(Protocol, AMissionStepIsCreditedOnceOnBothSides) {
    LogIn();
    Send::Net_STMInfo();
    Settle();
    // Runs over a copy of the goals, since the replies handled inside the loop may replace the
    // mission data they come from.
    for (const int goal : std::vector(DataManager::MyInfo().mySTMData.stmGoalLevels)) {
        Server().EditAccount([goal](standin::Account& account) { account.level = goal; });
        // The reward is asked for from within the completion of the level end, so the server has
        // already counted the win when the request for the step reaches it.
        Send::Net_LevelEnd({.gid = goal, .gameResult = true}, [](bool, int) { Send::Net_STMGetReward(); });
        Settle();
        for (const MyItemInfo& item : DataManager::MyInfo().myItemList) {
            // If one side credited a step twice or missed it, the counts would part here. `at`
            // throws if the account lacks an item that the player has.
            EXPECT_EQ(item.ItemCount(), Server().GetAccount().items.at(item.iid)) << "item " << item.iid;
        }
    }
    EXPECT_EQ(DataManager::MyInfo().mySTMData.tempLastRewardInfo.value().step, 3);
}

TEST_F(Protocol, PurchasesAndLiveEvents) {
    LogIn();
    Send::Net_Purchase_HardCurrency("zq_jewel_700", Enum_PurchaseType::cash,
                                    Receipt(Server(), "zq_jewel_700"), Note<bool, bool>());
    // The signature covers the receipt as plain JSON, whereas the body carries it percent-encoded.
    // The space in "order 1" must become %20.
    const std::string signature = platform::Sign(
        Server().GetKeys().storeSigningKey,
        R"({"orderId":"order 1","packageName":"game","productId":"zq_jewel_700","purchaseTime":5000000000,)"
        R"("purchaseState":0,"developerPayload":"","purchaseToken":"token"})");
    ExpectSent(
        15235, 500, "/shop/buy/cash",
        R"("productID":"zq_jewel_700","purchase_type":"cash","purchase_data":"%7B%22orderId%22%3A%22order%201)"
        R"(%22%2C%22packageName%22%3A%22game%22%2C%22productId%22%3A%22zq_jewel_700%22%2C%22purchaseTime%22)"
        R"(%3A5000000000%2C%22purchaseState%22%3A0%2C%22developerPayload%22%3A%22%22%2C%22purchaseToken%22)"
        R"(%3A%22token%22%7D","data_signature":")" +
            signature + '"');
    EXPECT_EQ(answer, "true true");
    EXPECT_EQ(Server().GetAccount().jewels, 1200);

    Send::Net_PiggyBankInfo();
    ExpectSent(2, 505, "/ev_piggy_bank/info");
    EXPECT_TRUE(DataManager::ContentsDataInfo().PiggyBankInfo().CanUsePiggy());
    Send::Net_PartyTime_Init();
    ExpectSent(3, 505, "/ev_one_clear/info");
    EXPECT_TRUE(DataManager::ContentsDataInfo().IsPartyTimeAvailable());

    Send::Net_STMInfo();
    ExpectSent(4, 508, "/ev_short_mission/info");
    EXPECT_TRUE(DataManager::MyInfo().mySTMData.isLoaded);
    // Marks a step as earned but not yet reported, so that the reward request has something to
    // return without a level being played.
    Server().EditAccount([](standin::Account& account) { account.mission.unreportedStep = 1; });
    Send::Net_STMGetReward();
    ExpectSent(5, 508, "/ev_short_mission/reward");
    EXPECT_EQ(DataManager::MyInfo().mySTMData.tempLastRewardInfo.value().step, 1);
    Send::Net_STMReset(Note<bool>());
    ExpectSent(6, 508, "/ev_short_mission/reset");
    EXPECT_EQ(answer, "true");

    Send::Net_SaleFree_Get(Note<bool>());
    ExpectSent(7, 510, "/ev_sale/get_free");
    EXPECT_EQ(answer, "true");
    // The extra reward is due when every step of the sale is taken. The list is cleared first,
    // because the free step taken above would otherwise stand in it twice.
    Server().EditAccount([](standin::Account& account) {
        account.sale.taken.clear();
        for (const ExposeList& step : DataManager::UserInfo().ev_saleInfo->expose_list)
            account.sale.taken.push_back(step.pid);
    });
    Send::Net_SaleExtra_Get(Always([&](auto reward) { answer = std::to_string(reward.value().reward_cnt); }));
    ExpectSent(8, 510, "/ev_sale/get_extra_reward");
    EXPECT_EQ(answer, "3000");

    Send::Net_Purchase_HardCurrency("zq_jewel_700", Enum_PurchaseType::cash, "no receipt",
                                    Note<bool, bool>());
    Settle();
    // Only the second answer is pinned: without a valid receipt nothing may be granted, whoever
    // gave the answer.
    EXPECT_TRUE(answer.ends_with(" false")) << answer;
}

}  // namespace
}  // namespace solvanta::test
