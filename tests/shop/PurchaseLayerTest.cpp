/*
 * Buys products through IAPManager against a test store and server, then compares what the player
 * got with what the server and the store hold. A payment runs from the store's success callback to
 * a cash report for the server, and a failure at the store or the server's verdict ends up as a
 * word in one shared list. The manager must be initialised and given time to connect before it can
 * sell. Two smaller suites cover package goods and a pooled coin effect.
 */
#include "engine/assets/Template.h"
#include "framework/pooling/ObjectPool.h"
#include "levelflow/life/LifeSystem.h"
#include "services/ServicesFixture.h"
#include "services/analytics/HalvexAnalyticsManagerWrapper.h"
#include "shop/goods/PackageGoods.h"
#include "shop/goods/UICollectEffect.h"
#include "shop/purchase/IAPManager.h"
#include "standin/sdk/StandInStore.h"

namespace solvanta::test {
namespace {

constexpr char Product[] = "zq_jewel_300_new";

class PurchaseLayer : public ServicesTest {
protected:
    static standin::StandInStore& Store() { return Sdk<standin::StandInStore, platform::Store>(); }
    static IAPManager& Iap() { return *IAPManager::Instance(); }

    // Zeroed jewels let ExpectPaidOnce compare with a plain 300. The session is ended again so
    // that each test chooses its own start, online or offline.
    void SetUp() override {
        Server().EditAccount([](standin::Account& account) { account.jewels = 0; });
        StartOnline();
        App().Quit();
    }

    void Connect() {
        StartOnline();
        Iap().Initialize();
        Wait(0.2);
    }

    // As a selling popup does.
    void Buy(const std::string& id = Product) {
        const auto onReported = [this](bool answered, bool credit) {
            heard.push_back(!answered ? "unsent" : credit ? "confirmed" : "refused");
        };
        // onReported is copied in, since the store answers after Buy has returned and a reference
        // to the local would dangle.
        const auto onPaid = [onReported](const IAPSuccessResult& result) {
            Send::Net_Purchase_HardCurrency(result.GetProductID(), Enum_PurchaseType::cash,
                                            result.GetReceipt(), Always(onReported));
        };
        Iap().PurchaseItem(id, Always(onPaid),
                           Always([this](const IAPFailResult& fail) { heard.push_back(fail.GetReason()); }));
    }

    void ExpectPaidOnce() {
        EXPECT_EQ(Server().GetAccount().jewels, 300);
        EXPECT_EQ(Server().GetAccount().payCount, 1);
        EXPECT_EQ(Store().UnfinishedCount(), 0);
    }

    // Results in the order they arrive. Tests compare the whole list, so a callback that fired
    // twice for one purchase would show as an extra entry.
    std::vector<std::string> heard;
};

TEST_F(PurchaseLayer, PricesEveryProductOnceConnected) {
    StartOffline();
    Iap().Initialize();
    Wait(0.2);
    EXPECT_FALSE(Iap().IsReady());
    EXPECT_EQ(Iap().GetProductMoneyString(Product), "none");

    // Nothing is restarted between the two attempts: an Initialize that failed offline must not
    // stop a later one from connecting.
    App().SetNetwork(true);
    Iap().Initialize();
    Wait(0.2);
    for (const std::string& id : AllProductIds()) EXPECT_GT(Iap().GetProductPrice(id), 0) << id;
    EXPECT_EQ(Iap().GetProductMoneyString(ProductId(static_cast<EnumProductList>(8))), "$4.99");
    EXPECT_EQ(Iap().GetProductCurrencySymbol(Product), "$");
}

TEST_F(PurchaseLayer, ReportsOnceAndIsConfirmed) {
    Connect();
    HalvexAnalyticsManagerWrapper::Instance()->Init();
    Buy();
    Drive("tap TestStore/Buy \n wait 1");
    EXPECT_THAT(heard, ElementsAre("confirmed"));
    EXPECT_EQ(Network().Log("/shop/buy/cash").size(), 1);
    EXPECT_THAT(Sent("PURCHASE_STEP"), ElementsAre("1 - 0: IAP_REQUEST", "1 - 1: IAP_SUCCESS"));
    EXPECT_EQ(Server().AnalyticsEvents().back()["ev_name"].AsString(), "purchase");
    EXPECT_EQ((Sdk<standin::AttributionSink, platform::Attribution>().events.at(0).revenue), 4.99);
    EXPECT_EQ(CountLogged("purchaseToken"), 0) << "a receipt is never logged";
    ExpectPaidOnce();
}

TEST_F(PurchaseLayer, IsRefusedAForgedReceipt) {
    Connect();
    // TEST. becomes FAKE. at the same length, so the game can still read the receipt and it is the
    // server that turns it down.
    Store().tamper = [](std::string& receipt) { receipt.replace(receipt.find("TEST."), 4, "FAKE"); };
    Buy();
    Drive("tap TestStore/Buy \n wait 1");
    EXPECT_THAT(heard, ElementsAre("refused"));
    EXPECT_EQ(Server().GetAccount().jewels, 0);
}

TEST_F(PurchaseLayer, FailsThroughTheFailureCallback) {
    Start();
    Buy();
    // Even the failure of a manager that was not initialised arrives later, not inside
    // PurchaseItem; it is the first entry in the list below.
    EXPECT_THAT(heard, IsEmpty());
    Iap().Initialize();
    Wait(0.2);
    Buy("zq_nothing");
    Wait(0.2);
    Buy();
    Drive("tap TestStore/Cancel \n wait 0.2");
    // An empty object fails while the receipt is being read, before a report is made, which is why
    // the request log stays empty.
    Store().tamper = [](std::string& receipt) { receipt = "{}"; };
    Buy();
    Drive("tap TestStore/Buy \n wait 0.2");
    EXPECT_THAT(heard, ElementsAre("NotConnected", "NotListed", "Cancelled", "UnreadableReceipt"));
    EXPECT_THAT(Network().Log("/shop/buy/cash"), IsEmpty());
}

TEST_F(PurchaseLayer, DeliversAnOfflineReportAfterACrash) {
    Connect();
    Buy();
    Drive("network off \n tap TestStore/Buy \n wait 1");
    EXPECT_THAT(heard, ElementsAre("unsent"));
    // The store has let go of the purchase although the server has not heard of it, so the report
    // kept on the device has to outlive Kill. Connect alone must then bring the credit.
    EXPECT_EQ(Store().UnfinishedCount(), 0);
    App().Kill();

    App().SetNetwork(true);
    Connect();
    ExpectPaidOnce();
}

TEST_F(PurchaseLayer, LeavesAPurchaseWithTheStoreWhileItsReportCannotBeSaved) {
    Connect();
    BlockFile("MustSendMessages.dat");
    Buy();
    Drive("network off \n tap TestStore/Buy \n wait 1");
    // Without a saved report, finishing the purchase would lose it. It stays open at the store and
    // is delivered again after the restart.
    EXPECT_EQ(Store().UnfinishedCount(), 1);
    App().Kill();

    RefuseWrites({});
    App().SetNetwork(true);
    Connect();
    Settle();
    ExpectPaidOnce();
}

TEST_F(PurchaseLayer, ReportsForAPopupThatHasGone) {
    Connect();
    const Ref<Object> popup = Object::Create("Popup");
    // The callback belongs to the popup and would send nothing even if it ran, so the credit
    // checked below must come by a route that does not need it.
    Iap().PurchaseItem(Product, {popup, [](const IAPSuccessResult&) {}}, {});
    popup->Destroy();
    Drive("tap TestStore/Buy \n wait 1");
    ExpectPaidOnce();
}

using PackageLines = ServicesTest;

TEST_F(PackageLines, AreCreditedUpToTheSixth) {
    StartOnline();
    LifeSystem::Instance()->Init(DataManager::UserInfo().lifeData);
    const int owned = DataManager::MyInfo().GetItemCount(2);
    // Lines one and six count, line seven does not: item 2 grows by 3 and not by 12.
    AddPackageItem({.bundle_1_id = 19,
                    .bundle_1_cnt = 7200,
                    .bundle_6_id = 2,
                    .bundle_6_cnt = 3,
                    .bundle_7_id = 2,
                    .bundle_7_cnt = 9});
    EXPECT_EQ(DataManager::MyInfo().GetItemCount(2), owned + 3);
    EXPECT_NEAR(LifeSystem::Instance()->UnlimitedLifeTimeLeft(), 7200, 1);
}

TEST_F(PackageLines, HaveAnIconAndALabel) {
    Launch("Stage");
    for (int id = 1; id <= 21; ++id) EXPECT_TRUE(GetGoodsIcon(GetEnumPackageItemPieceType(id))) << id;
    using Icon = Enum_PackageItemDetailType;
    const std::pair<int, Icon> keys[] = {{1, Icon::img_ingame_item_1},    {4, Icon::img_ingame_item_4},
                                         {5, Icon::img_ingame_item_3},    {8, Icon::UFO},
                                         {18, Icon::img_ingame_item_1},   {20, Icon::icon_unlimited_life},
                                         {21, Icon::icon_unlimited_life}, {1000, Icon::img_ingame_item_1}};
    for (const auto& [id, key] : keys) EXPECT_EQ(GetEnumPackageItemPieceType(id), key) << id;
    EXPECT_EQ(GetPackageLineLabel({2, 3}), "x3");
    EXPECT_EQ(GetPackageLineLabel({20, 7200}), "2h");
    EXPECT_EQ(GetSaleLineLabel({19, 1800}), "30m");
    // Hours are cut off, not rounded: 5400 seconds are one and a half hours and read 1h, while
    // 1800 fall short of an hour and read 30m.
    EXPECT_EQ(GetSaleLineLabel({19, 5400}), "1h");
}

using CollectEffect = ServicesTest;

TEST_F(CollectEffect, FliesAgainAfterItWasRecycled) {
    Launch("Stage");
    const Template source("effects/UICoinCollectEffect");
    // With one object in the pool, the second flight gets the coin of the first, so nothing left
    // over from that flight may show.
    ObjectPool::CreatePool(source, 1);
    for (int flight = 1; flight <= 2; ++flight) {
        const Ref<UICoinCollectEffect> coin = ObjectPool::Spawn<UICoinCollectEffect>(source);
        coin->Init();
        coin->MoveEffect({400, 300});
        Drive("wait 0.5");
        EXPECT_EQ(coin->Self().Find("Icon")->scale.x, 1);
        Wait(1);
        EXPECT_EQ(coin->Self().WorldPosition(), Vec2(400, 300));
        EXPECT_EQ(CountPlayed("kd_sfx_ui_coin_collect"), flight);
        Wait(2);
        EXPECT_EQ(ObjectPool::CountPooled(source), 1);
    }
}

}  // namespace
}  // namespace solvanta::test
