/*
 * Checks the offers around the shop: when their lobby buttons appear, what each popup sells, and
 * how a purchase ends when the store, the receipt or the network fails. Most tests enter the lobby
 * with a prepared account, buy through the popup and compare jewels, reported events and the state
 * after a new login. The troubled purchases run one script over five sellers. The piggy bank is
 * followed further, from a won level to the sale, and its effect is also played alone.
 */
#include <fmt/format.h>

#include "data/time/TimeManager.h"
#include "engine/anim/Animator.h"
#include "shop/ShopFixture.h"
#include "shop/offers/PopupSpecialOffer.h"
#include "shop/piggy/PiggyBankJewelObtainEffect.h"

namespace solvanta::test {
namespace {

using Offers = ShopTest;

TEST(SpecialOfferPrice, IsRoundedHalfToEvenAndShownWithoutNeedlessDecimals) {
    const struct {
        double price;
        int discount;
        double before;
    } cases[] = {{4.99, 50, 10}, {4.99, 0, 5}, {2.5, 0, 2}, {3.5, 0, 4}, {1.35, 70, 4}, {1.65, 70, 6}};
    for (const auto& each : cases)
        EXPECT_EQ(PopupSpecialOffer::PriceBeforeDiscount(each.price, each.discount), each.before)
            << each.price;

    EXPECT_EQ(PopupSpecialOffer::FormatNumber(1200), "1,200");
    EXPECT_EQ(PopupSpecialOffer::FormatNumber(12.5), "12.5");
    EXPECT_EQ(PopupSpecialOffer::FormatNumber(0.05), "0.05");
}

TEST_F(Offers, TheirLobbyButtonsArriveOneByOne) {
    // Listed in order of arrival, because the check below expects the first so many to show and
    // the rest to be absent. At level 18 that is the first two.
    const std::string buttons[] = {"DailyRewardButton",  "PiggyBankButton", "StarterPackButton",
                                   "SpecialOfferButton", "SaleButton",      "SeasonalPackButton"};
    // Levels come in pairs, the last one before a button arrives and the one where it does, so a
    // limit that is off by one fails.
    const std::pair<int, int> shownFromLevel[] = {{7, 0},  {8, 1},  {17, 1}, {18, 2}, {23, 2}, {24, 3},
                                                  {37, 3}, {38, 4}, {47, 4}, {48, 5}, {59, 5}, {60, 6}};
    Server().SetOption(standin::Option::MaxLevel, 150);
    for (const auto& [level, shown] : shownFromLevel) {
        // Nothing runs in the first round; later rounds have to close the game before entering
        // with another level.
        if (App().IsRunning()) Drive("quit");
        EnterLobby(level);
        for (int i = 0; i < std::ssize(buttons); ++i)
            EXPECT_EQ(Shows(buttons[i]), i < shown) << level << buttons[i];
    }
}

TEST_F(Offers, EverySpecialOfferIsSoldToThePlayerItSuits) {
    EnterShoppingLobby();
    Drive("tap SpecialOfferButton \n expect FirstPurchase \n expect-text Before $5");
    Buy("PopupSpecialOffer/Buy", 160, {"PURCHASES 160 CLICK_ICON"});
    Drive("expect-gone SpecialOfferButton");

    // The average payment so far, as text, picks the package for a returning buyer, so it is set
    // before the popup opens.
    const std::pair<const char*, int> tiers[] = {
        {"3.00", 400}, {"6.00", 900}, {"15.00", 1900}, {"25.00", 3600}, {"40.00", 5400}};
    for (const auto& [averagePayment, jewels] : tiers) {
        Player().avgPayPrice = averagePayment;
        // The lobby button is gone after the first purchase, so the popup is opened directly. The
        // report then ends in LOGIN, where the tap on the button gave CLICK_ICON.
        Drive("await-lobby \n popup PopupSpecialOffer \n expect RepeatPurchase");
        Buy("PopupSpecialOffer/Buy", jewels, {fmt::format("PURCHASES {} LOGIN", jewels)});
    }
    // The first purchase and the five tiers.
    EXPECT_EQ(DataManager::StatisticInfo().purchase.totlaPurchaseCount, 6);
    ExpectSameAfterLogin();
}

TEST_F(Offers, TheSpecialOfferNeedsASoundPackageAndRunsOut) {
    EnterShoppingLobby();
    auto& rows = DataManager::GameInfo().shopInfo.shopPackageSPOList;
    // At 100 percent nothing is left to divide the price by, so there is no price before the
    // discount and the offer is withheld. 99 is the highest that still works.
    rows.front().discountrate_tag = 100;
    EXPECT_FALSE(PopupSpecialOffer::IsOnOffer());
    rows.front().discountrate_tag = 99;
    EXPECT_TRUE(PopupSpecialOffer::IsOnOffer());

    // Fetched while the button is on show, because it is read again after the button has gone.
    const Ref<Animator> restless = FindObject("SpecialOfferButton")->Get<Animator>();
    EXPECT_FALSE(restless->IsEnabled());
    // Cuts the time left to three seconds, so the offer runs out while the lobby is open.
    TimeManager::RefreshTime(PopupSpecialOffer::SPECIAL_OFFER_TIMER, 3);
    Drive("expect-gone SpecialOfferButton");
    EXPECT_TRUE(restless->IsEnabled());

    // 50 hours later, after a restart, the expired offer must not start anew.
    Drive("skip 180000 \n restart \n login \n await-lobby");
    EXPECT_FALSE(Shows("SpecialOfferButton"));
}

TEST_F(Offers, WithoutAStoreTheSpecialOfferShowsNoPriceAndItsButtonFailsQuietly) {
    // The store exists only once the game is launched, and the failure has to be set before the
    // lobby is entered.
    Launch();
    Store().connectionFailure = platform::StoreFailure::PurchasingUnavailable;
    EnterShoppingLobby();
    Drive(
        "tap SpecialOfferButton \n expect-text Before IAPLoadFail \n expect-text PopupSpecialOffer/Buy "
        "IAPLoadFail: zq_specialoffer_price_199 \n tap PopupSpecialOffer/Buy \n wait 0.5");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(ActivePopup(), "PopupSpecialOffer");
}

TEST_F(Offers, TheStarterPackIsSoldOnceAndTheSeasonalPackStays) {
    EnterShoppingLobby();
    const int punchGuns = Player().GetItemCount(Good::PunchGun);
    Drive("tap StarterPackButton");
    Buy("PopUpStaterPack/Buy", 100, {"PURCHASES 100 LOGIN", "Starter Pack N/A"});
    Drive("expect-gone StarterPackButton \n tap SeasonalPackButton");
    Buy("PopUpBlackFriday/Buy", 300, {"PURCHASES 300 CLICK_ICON"});

    // The items and the free lives are checked after both purchases, so they are the sum of the
    // two packs. The 20 seconds allow for the time the script has used since.
    EXPECT_EQ(Player().GetItemCount(Good::PunchGun), punchGuns + 5);
    EXPECT_NEAR(LifeSystem::Instance()->UnlimitedLifeTimeLeft(), 4 * 3600, 20);
    ExpectSameAfterLogin();
    Drive("await-lobby");
    EXPECT_FALSE(Shows("StarterPackButton"));
    EXPECT_TRUE(Shows("SeasonalPackButton"));
}

TEST_F(Offers, OfflineABuyButtonReplacesItsPopupWithTheNotice) {
    // The pig must be full, or its popup would have no Buy button to tap.
    EnterShoppingLobby([](Account& account) { account.piggyJewels = 400; });
    Drive("network off");
    for (const std::string popup : {"PopupSpecialOffer", "PopUpStaterPack", "PopUpPiggyBank"}) {
        Drive("popup " + popup + " \n tap " + popup + "/Buy \n tap PopUpConnectionLost/Close \n wait 1");
        // Closing the notice must not bring the offer back.
        EXPECT_FALSE(PopupManager::AreThereActivePopups()) << popup;
    }
}

TEST_F(Offers, EachPiggyBankIsSoldOnceItIsFull) {
    // Ten short of the first size: the popup shows the savings but offers no sale.
    EnterShoppingLobby([](Account& account) { account.piggyJewels = 390; });
    Drive("tap PiggyBankButton \n expect-text Saved 390/400 \n expect NotYet");
    EXPECT_FALSE(Shows("PopUpPiggyBank/Buy"));

    // The order matters, since each sale makes way for the next larger bank, and the pig starts
    // again from 0.
    for (int jewels : {400, 500, 800}) {
        Server().EditAccount([jewels](Account& account) { account.piggyJewels = jewels; });
        Drive("await-lobby \n tap PiggyBankButton \n expect FullNotice \n expect-text PiggyBankButton Full");
        Buy("PopUpPiggyBank/Buy", jewels, {fmt::format("PURCHASES {} CLICK_ICON", jewels)});
        Drive("expect-text PiggyBankButton 0");
        EXPECT_FALSE(Shows("PiggyBankButton/Full"));
    }
    ExpectSameAfterLogin();
}

TEST_F(Offers, AWinDropsItsJewelsIntoThePigOrBouncesThemOffAFullOne) {
    const struct {
        int saved;
        const char* effect;
        const char* afterwards;
    } cases[] = {{100, "Filling", "130"}, {400, "Bouncing", "Full"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.saved);
        if (App().IsRunning()) Drive("quit");
        EnterShoppingLobby([&](Account& account) { account.piggyJewels = each.saved; });
        Drive("tap Button_GameStart \n tap LevelStartPopup/Play \n await-board \n decide won");
        Drive(fmt::format("expect PopUpLevelSuccess/Piggy/{} \n wait 0.5", each.effect));
        EXPECT_EQ(Shows("PopUpLevelSuccess/Piggy/Saved"), each.saved < 400);
        Drive("expect PopUpLevelSuccess/Continue 30 \n go-home \n await-lobby");
        Drive(fmt::format("expect-text PiggyBankButton {}", each.afterwards));
    }
}

struct Seller {
    std::string popup;
    std::string button;
    int jewels;
    // Tells whether the popup is still there after a refused receipt or a lost report. It does not
    // matter for a cancelled purchase, which leaves all of them open.
    bool staysOpen = false;
};

class TroubledPurchase : public ShopTest, public testing::WithParamInterface<Seller> {
protected:
    void Pay(const std::string& answer) {
        // The attempt before may have left the popup open or closed it, depending on the seller,
        // so it is opened only when none is there.
        if (ActivePopup().empty()) Drive("popup " + GetParam().popup);
        Drive("tap " + GetParam().popup + "/" + GetParam().button + " \n tap TestStore/" + answer);
    }

    void ExpectEnd(bool isOpen) {
        // The screen is blocked for as long as the purchase runs. The further 0.7 seconds let a
        // closing popup go before the active one is read.
        Driver().WaitUntil([] { return !IsBlocked(); }, "the end of the purchase");
        Drive("wait 0.7");
        EXPECT_EQ(ActivePopup(), isOpen ? GetParam().popup : "");
    }
};

TEST_P(TroubledPurchase, PaysNothingWhenCancelledOrRefusedAndOnceWhenItsReportIsLost) {
    // Only the piggy bank needs the 400 jewels; the other sellers run with the same account.
    EnterShoppingLobby([](Account& account) { account.piggyJewels = 400; });
    const std::vector<int> before = Holdings();
    const int jewels = Player().cash;
    Pay("Cancel");
    ExpectEnd(true);

    ForgeReceipts();
    Pay("Buy");
    ExpectEnd(GetParam().staysOpen);
    EXPECT_EQ(Holdings(), before);

    // Receipts are genuine again from here, so the next attempt fails only through the network.
    Store().tamper = {};
    // The request itself is lost each time, so the server never hears of the purchase. The player
    // has the jewels already, while the server's payment count stays 0.
    Network().Script({.match = "/shop/buy/cash",
                      .times = standin::MemoryHttp::Fault::Always,
                      .loss = standin::MemoryHttp::Loss::Request});
    Pay("Buy");
    Drive("wait 0.2 \n network off");
    ExpectEnd(GetParam().staysOpen);
    EXPECT_EQ(Player().cash, jewels + GetParam().jewels);
    ExpectTopBarShowsHoldings();
    EXPECT_EQ(Server().GetAccount().payCount, 0);

    // With the faults gone, the next login delivers the report. The payment is then counted once,
    // and the holdings stay as they were, with no second payout.
    Network().ClearFaults();
    Drive("network on");
    ExpectSameAfterLogin();
    EXPECT_EQ(Player().pay_count, 1);
}

// The popup name becomes the test name, so it has to be unique among the sellers and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, TroubledPurchase,
                         testing::Values(Seller{"PopupSale", "First/Take", 100, true},
                                         Seller{"PopupSpecialOffer", "Buy", 160},
                                         Seller{"PopUpStaterPack", "Buy", 100},
                                         Seller{"PopUpBlackFriday", "Buy", 300},
                                         Seller{"PopUpPiggyBank", "Buy", 400}),
                         [](const auto& test) { return test.param.popup; });

using PiggyEffect = StageTest;

TEST_F(PiggyEffect, CompletesOnceWhetherTheJewelsGoInOrBounceOff) {
    for (const bool isFull : {false, true}) {
        const auto effect = Template(isFull ? "shop/piggy/RejectEffect" : "shop/piggy/FillEffect")
                                .Instantiate<PiggyBankJewelObtainEffect>();
        int completions = 0;
        effect->AddEventListener(PiggyBankJewelObtainEffect::COLLECTING_COMPLETE,
                                 {effect, [&](const std::string&) { ++completions; }});
        isFull ? effect->PlayFull() : effect->PlayUnFull();
        // Long enough for the effect to finish and for a second completion, if there were one, to
        // be counted.
        Wait(3);
        EXPECT_EQ(completions, 1);
    }
    // Counted over both rounds: eight jewels go in during the first and three bounces sound in the
    // second.
    EXPECT_EQ(CountPlayed("kd_sfx_piggy_jewel_in"), 8);
    EXPECT_EQ(CountPlayed("kd_sfx_piggy_jewel_reject"), 3);
}

}  // namespace
}  // namespace solvanta::test
