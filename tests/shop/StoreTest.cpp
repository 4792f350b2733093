/*
 * Buys jewels and packages from the store popup, in its short line-up and its full view, and from
 * the plain store, and compares the analytics events with an expected list. The full view is
 * reached through More. A purchase closes the store, so it is opened anew for the next one. The
 * last tests cover a cancelled, a refused and an unreported payment.
 */
#include <fmt/format.h>

#include "engine/ui/ScrollView.h"
#include "shop/ShopFixture.h"
#include "shop/store/PackageItem.h"

namespace solvanta::test {
namespace {

class Stores : public ShopTest {
protected:
    // Too early for any offer to come before the store.
    void SetUp() override { EnterLobby(5); }

    void OpenStore() { Drive("await-lobby \n tap TopBar/Jewels \n expect PopUpJewelStore"); }

    // Moves the strip left by the card's world x, which puts the card at 0: a card at 900 shifts
    // the strip by -900. This holds while the strip's parents are not scaled.
    static void ScrollTo(const std::string& product) {
        const Ref<Object> card = FindObject("AllProducts/" + product);
        card->GetInParents<ScrollView>()->Self().Find("Cards")->position.x -= card->WorldPosition().x;
    }

    void BuyFromFullView(const std::string& product, int jewels, const std::string& kind) {
        OpenStore();
        Drive("tap More \n wait 0.3");
        ScrollTo(product);
        Buy(product + "/Buy", jewels, StoreEvents(jewels, kind + " YES"));
        EXPECT_EQ(ActivePopup(), "");
    }

    // Buy puts the store's own two events in front. For 300 jewels in the full view the list ends
    // PURCHASES 300 CLICK_ICON, PURCHASE_SUCCESS, Regular Coin Pack YES, where YES records the tap
    // on More.
    static Names StoreEvents(int jewels, const std::string& last = "") {
        Names events{"PURCHASE_REQUEST", fmt::format("PURCHASES {} CLICK_ICON", jewels), "PURCHASE_SUCCESS"};
        if (!last.empty()) events.push_back(last);
        return events;
    }

    static std::string FirstPackageOfFullView() {
        return FindObject("PopUpJewelStore")->Find("AllProducts")->GetInChildren<PackageItem>()->Self().name;
    }
};

TEST_F(Stores, SellEveryJewelProduct) {
    for (int jewels : {110, 300, 700, 1500, 3000, 4500}) {
        // The ids are uneven: zq_jewel_300_new, but zq_jewel_700.
        BuyFromFullView(fmt::format("zq_jewel_{}{}", jewels, jewels <= 300 ? "_new" : ""), jewels,
                        "Regular Coin Pack");
    }
    ExpectSameAfterLogin();
}

TEST_F(Stores, SellEveryPackage) {
    const int punchGuns = Player().GetItemCount(Good::PunchGun);
    for (int jewels : {110, 300, 700, 1500, 3000, 4500})
        BuyFromFullView(fmt::format("zq_package_jewel_{}", jewels), jewels, "Bundle Pack");
    EXPECT_EQ(Player().GetItemCount(Good::PunchGun), punchGuns + 31);
    ExpectSameAfterLogin();
}

TEST_F(Stores, TheLineUpComesFirstAndAPayerSeesTheLargestPackageFirst) {
    OpenStore();
    EXPECT_EQ(FirstPackageOfFullView(), "zq_package_jewel_110");
    // Bought straight from the line-up without More, hence NO. The payment also makes the account
    // a payer, which puts the largest package first next time.
    Buy("zq_package_jewel_300/Buy", 300, StoreEvents(300, "Bundle Pack NO"));

    OpenStore();
    EXPECT_EQ(FirstPackageOfFullView(), "zq_package_jewel_4500");
}

TEST_F(Stores, ThePlainStoreSellsJewels) {
    Drive("popup shop/store/PlainStore");
    Buy("zq_jewel_700/Buy", 700, StoreEvents(700));
    EXPECT_EQ(ActivePopup(), "");
}

TEST_F(Stores, ABadLineUpShowsTheFullView) {
    // Each row spoils one of the two lists: it is empty, has three ids instead of four, or holds
    // an unusable id such as x.
    const std::pair<const char*, const char*> cases[] = {{"", "10"},         {"7,8,9,10", ""},
                                                         {"7,8,9", "10"},    {"7,8,9,13", "10"},
                                                         {"7,8,x,10", "10"}, {"7,8,9,10", "16"}};
    for (const auto& [cids, pids] : cases) {
        DataManager::GameInfo().shopInfo.shopLineUp = {{.cids = cids, .pids = pids}};
        Drive("popup PopUpJewelStore");
        EXPECT_TRUE(FindObject("AllProducts")) << cids << " / " << pids;
        PopupManager::ClearAll();
        Driver().Step();
    }
}

TEST_F(Stores, ACancelledPurchaseLeavesTheStoreOpenAndARefusedOneClosesIt) {
    const std::vector<int> before = Holdings();
    OpenStore();
    Drive("tap zq_jewel_700/Buy \n tap TestStore/Cancel \n wait 0.5");
    EXPECT_EQ(TakePurchaseEvents(), (Names{"IAP_REQUEST", "IAP_FAILED"}));
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(ActivePopup(), "PopUpJewelStore");

    ForgeReceipts();
    Drive("tap zq_jewel_700/Buy \n tap TestStore/Buy \n expect-gone PopUpJewelStore");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Holdings(), before);
}

TEST_F(Stores, AReportThatIsLostCreditsAtOnceAndOnlyOnce) {
    OpenStore();
    // The request is lost on its way, so the server still counts 0 payments while the player is
    // already credited. Once the fault is cleared, the report lifts the server to 1, and the login
    // shows the same holdings, not twice as much.
    Network().Script({.match = "/shop/buy/cash",
                      .times = standin::MemoryHttp::Fault::Always,
                      .loss = standin::MemoryHttp::Loss::Request});
    Drive(
        "tap zq_package_jewel_110/Buy \n tap TestStore/Buy \n wait 0.2 \n network off \n expect-gone "
        "PopUpJewelStore");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Player().pay_count, 1);
    EXPECT_EQ(Server().GetAccount().payCount, 0);

    Network().ClearFaults();
    Drive("network on");
    ExpectSameAfterLogin();
    EXPECT_EQ(Server().GetAccount().payCount, 1);
}

}  // namespace
}  // namespace solvanta::test
