/*
 * Plays the three-step sale from the lobby: a free gift, two paid packages and a bonus box once
 * all three are taken. Slow or broken replies are scripted on the network, and the tests then read
 * the player, the request log and the files on disk. Further suites take the card picture away and
 * sell the packages to accounts that have paid different averages. Pictures are fetched once the
 * popup opens, so their faults have to be scripted before that.
 */
#include "framework/scene/SceneController.h"
#include "platform/Files.h"
#include "shop/ShopFixture.h"
#include "shop/sale/DownloadTexture_Sale.h"
#include "shop/sale/PopupSale.h"
#include "shop/sale/SaleSystem.h"

namespace solvanta::test {
namespace {

class Sale : public ShopTest {
protected:
    void SetUp() override {
        EnterShoppingLobby();
        Drive("tap SaleButton \n expect PopupSale");
    }

    // Needs an open sale popup, as the search result is dereferenced.
    static PopupSale& Popup() { return *FindOfType<PopupSale>(); }
};

TEST_F(Sale, ThreeStepsOpenTheBonusBoxAndEachPaysOnce) {
    const int coins = Player().coin;
    // The delay of one second keeps the first request running when the second tap comes. The log
    // must end at two entries, one for the gift and one for the box, in spite of the double taps.
    Network().Script({.match = "/ev_sale/", .times = 2, .delaySeconds = 1});
    Drive("tap Gift/Take \n tap Gift/Take \n expect-text Progress 1/3");
    // Calls the handler directly, past the button, to show that a step already taken gives nothing
    // more.
    Popup().OnClickFreeItem();
    Buy("First/Take", 100, {});
    Popup().OnClickItem1();
    EXPECT_FALSE(IsBlocked());
    Buy("Second/Take", 220, {});

    // The box is still there for a player who leaves and comes back.
    Drive(
        "tap PopupSale/Close \n await-lobby \n tap SaleButton \n tap Collect \n tap Collect \n expect-gone "
        "PopupSale");
    EXPECT_EQ(Player().coin, coins + 200 + PopupSale::BonusCoins);
    ExpectTopBarShowsHoldings();
    EXPECT_EQ(Network().Log("/ev_sale/").size(), 2u);
    Drive("expect-gone SaleButton");
    ExpectSameAfterLogin();
    EXPECT_FALSE(SaleSystem::Instance()->IsAbleToShowSale());
}

TEST_F(Sale, AGiftThatArrivesAfterThePopupHasGoneIsKept) {
    const int coins = Player().coin;
    // The reply comes after the popup is closed, so the credit cannot depend on the popup still
    // being there.
    Network().Script({.match = "/ev_sale/get_free", .delaySeconds = 2.5});
    Drive("tap Gift/Take \n tap PopupSale/Close \n expect-gone PopupSale \n wait 2.5");
    EXPECT_EQ(Player().coin, coins + 200);
    Drive("tap SaleButton \n expect-text Progress 1/3");
    EXPECT_FALSE(Shows("Gift/Card"));
}

TEST_F(Sale, AStepThatFailedCanBeTriedAgainAndOfflineThePopupCloses) {
    Drive("tap First/Take \n tap TestStore/Cancel");
    ForgeReceipts();
    Drive("tap First/Take \n tap TestStore/Buy \n wait 1");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Player().pay_count, 0);

    Drive("network off \n tap First/Take \n tap PopUpConnectionLost/Close \n wait 1.5");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
}

TEST_F(Sale, ItsPicturesAreKeptAndItsIconsGoWhenTimeIsUp) {
    Drive("tap PopupSale/Close");
    auto& files = Service<platform::Files>();
    EXPECT_TRUE(files.Read(files.Persistent() / "SaleTexture/1/sale-title.png"));
    // SetUp has already fetched the pictures; clearing the log leaves just what the second opening
    // asks for, which is nothing.
    Network().ClearLog();
    Drive("await-lobby \n tap SaleButton \n tap PopupSale/Close");
    EXPECT_TRUE(Network().Log("/web/sale-").empty());

    Drive("expect SaleTag \n skip 260000 \n expect-gone SaleButton \n expect-gone SaleTag");
    EXPECT_FALSE(SaleSystem::Instance()->IsAbleToShowSale());
}

// The card lies under each of the offers, and the tag beside the icon and in the popup.
TEST_F(Sale, EachPictureIsFetchedOnceThoughItIsShownInSeveralPlaces) {
    for (const char* picture : {"/web/sale-card.png", "/web/sale-tag.png", "/web/sale-title.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(Network().Log(picture).size(), 1u);
    }
}

TEST_F(Sale, EndsTwoSecondsLateAndTicksItsIconsUntilThen) {
    SaleSystem& sale = *SaleSystem::Instance();
    SaleSpec spec = *DataManager::UserInfo().ev_saleInfo;
    spec.remain_time = 0;
    sale.InitSaleSystem(spec);
    EXPECT_FALSE(sale.IsAbleToShowSale());
    // 100 seconds become 102, yet a sale sent with 0 is over at once and gets no extra time.
    spec.remain_time = 100;
    sale.InitSaleSystem(spec);
    EXPECT_EQ(sale.GetSaleRemainSeconds(), 102);

    std::vector<int> heard;
    const Ref<Object> icon = Object::Create("Icon");
    sale.RegAction({icon, [&](int seconds) { heard.push_back(seconds); }});
    spec.remain_time = 3;
    sale.InitSaleSystem(spec);
    // 3 + 2 gives ticks from 5 down to 0, and waiting 8 seconds leaves room for a tick after the
    // end to show up. The first value heard is 5, so registering alone calls nothing.
    Drive("wait 8");
    ASSERT_GE(heard.size(), 5u);
    EXPECT_EQ(heard.front(), 5);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(std::ranges::count(heard, 0), 1) << "no ticks once it is over";
}

TEST_F(Sale, OpensByItselfAfterEveryTenthTry) {
    Drive("await-lobby");
    // 0 is a multiple of ten but opens nothing, 9 falls short, and 20 opens the popup once.
    for (const auto& [tries, openings] : {std::pair{0, 0}, {9, 0}, {20, 1}}) {
        DataManager::StatisticInfo().level_try_all_count_this_session = tries;
        SceneController::ReloadScene();
        Drive("expect-scene _2_Lobby");
        EXPECT_EQ(std::ranges::count(ClosePopupsUntilQuiet(), "PopupSale"), openings) << tries;
    }
}

TEST_F(Sale, OnlyAPictureIsKeptAndOnlyInTheFolderOfThisVersion) {
    auto& files = Service<platform::Files>();
    const platform::Path cache = files.Persistent() / "SaleTexture";
    // Both files go in before the popup is reopened, which has to clear out old versions. Folder 0
    // is emptied, while the one called mine, no version number, is left alone.
    files.Write(cache / "0/old.png", "old");
    files.Write(cache / "mine/kept.png", "kept");
    Drive("tap PopupSale/Close \n await-lobby \n tap SaleButton \n expect PopupSale");
    EXPECT_FALSE(files.Read(cache / "0/old.png"));
    EXPECT_TRUE(files.Read(cache / "mine/kept.png"));

    std::string address = SaleSystem::Instance()->GetTitleImageUrl();
    address.replace(address.rfind('/'), std::string::npos, "/broken.png");
    // A 200 reply whose body is no image: it is requested, but must not reach the folder, where it
    // would pass for a kept picture.
    Network().Script({.match = "/broken.png", .status = 200, .body = "no picture"});
    FindOfType<DownloadTexture_Sale>()->SetImage(address);
    Drive("wait 0.5");
    EXPECT_EQ(Network().Log("/broken.png").size(), 1u);
    EXPECT_FALSE(files.Read(cache / "1/broken.png"));
}

TEST_F(Sale, APictureWithAnUnsafeAddressIsNotFetched) {
    const auto picture = FindOfType<DownloadTexture_Sale>();
    // Lets downloads begun by SetUp finish, so that none of them lands in the cleared log.
    Drive("wait 0.5");
    Network().ClearLog();
    // The last three end in nothing, one dot or two dots. Pictures are filed under the last part
    // of their address, and none of these is a file name.
    for (const char* address : {"file:///etc/a.png", "http://127.0.0.1:1/art/", "http://127.0.0.1:1/art/.",
                                "http://127.0.0.1:1/art/.."}) {
        picture->SetImage(address);
        Drive("wait 0.1");
    }
    EXPECT_TRUE(Network().Log("/art/").empty());
    EXPECT_TRUE(Network().Log("file:").empty());
}

struct MissingCard {
    const char* name;
    standin::MemoryHttp::Fault fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const MissingCard& card, std::ostream* out) {
    *out << card.name;
}

class SaleWithoutItsCard : public ShopTest, public testing::WithParamInterface<MissingCard> {};

// The card's picture used to be the only thing over the tick that a taken step leaves behind, so that without
// it every step seemed taken.
TEST_P(SaleWithoutItsCard, ShowsOnlyATakenStepAsTaken) {
    Network().Script(GetParam().fault);
    EnterShoppingLobby();
    Drive("tap SaleButton \n expect PopupSale \n wait 1");

    for (const std::string step : {"Gift", "First", "Second"}) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(Shows(step + "/Taken"));
        ASSERT_TRUE(Shows(step + "/Card/Back"));
        const Ref<Object> panel = FindObject("PopupSale/" + step);
        const Rect back = panel->Find("Card/Back")->WorldRect();
        const Rect taken = panel->Find("Taken")->WorldRect();
        // The overlap is as large as the tick itself just when the tick lies wholly within the
        // backing.
        EXPECT_EQ(back.Intersection(taken).Size(), taken.Size()) << "the card hides the tick";
    }
    Drive("tap Gift/Take \n expect Gift/Taken \n expect-text Progress 1/3");
    EXPECT_FALSE(Shows("First/Taken"));
}

constexpr auto Card = "/web/sale-card.png";
using Fault = standin::MemoryHttp::Fault;
// One reply is an error, one carries 6 << 20 or 6291456 filler bytes behind a PNG signature, and
// one takes 600 seconds, longer than the test waits.
INSTANTIATE_TEST_SUITE_P(
    Ways, SaleWithoutItsCard,
    testing::Values(MissingCard{"NotFound", {.match = Card, .times = Fault::Always, .status = 404}},
                    MissingCard{"OverItsLimit",
                                {.match = Card,
                                 .times = Fault::Always,
                                 .status = 200,
                                 .body = "\x89PNG\r\n\x1a\n" + std::string(6 << 20, 'x')}},
                    MissingCard{"StillComing", {.match = Card, .times = Fault::Always, .delaySeconds = 600}}),
    [](const auto& info) { return info.param.name; });

struct Tier {
    int averageCents;
    int firstJewels;
    int secondJewels;
};

class SaleTier : public ShopTest, public testing::WithParamInterface<Tier> {};

TEST_P(SaleTier, SellsBothPackagesAndHoldsForItsRound) {
    const Tier tier = GetParam();
    EnterShoppingLobby([&](Account& account) {
        // With one payment on record the average equals paidCents. Tiers 999 and 1000 sit on
        // either side of a step: 460 jewels against 720 for the first package.
        account.payCount = 1;
        account.paidCents = tier.averageCents;
    });
    Drive("tap SaleButton");
    Buy("First/Take", tier.firstJewels, {});
    Buy("Second/Take", tier.secondJewels, {});

    // The two purchases add to what the account has paid, but the running sale must come through
    // the login with both steps taken; the untouched gift keeps it at 2/3.
    ExpectSameAfterLogin();
    Drive("await-lobby \n tap SaleButton \n expect-text Progress 2/3");
}

INSTANTIATE_TEST_SUITE_P(, SaleTier,
                         testing::Values(Tier{300, 340, 600}, Tier{999, 460, 860}, Tier{1000, 720, 1300},
                                         Tier{4999, 2000, 4200}),
                         [](const auto& test) { return "Paying" + std::to_string(test.param.averageCents); });

}  // namespace
}  // namespace solvanta::test
