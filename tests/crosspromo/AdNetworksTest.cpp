/*
 * Runs CombinedAdvertisementsService with the cross-promotion service, a mock service or both
 * behind it. A request goes to the networks by weight and falls through to the next when one
 * cannot answer. The fixture turns each answer into a line of text, so the tests can check its
 * outcome, number and order. Networks have to be added before Register, because later ones miss
 * the registrations made so far.
 */
#include "crosspromo/SdkFixture.h"
#include "crosspromo/sdk/adapters/HCrossPromotionAdvertisementsService.h"
#include "services/ads/networks/BannerConditionByResolution.h"
#include "services/ads/networks/CombinedAdvertisementsService.h"
#include "services/ads/networks/MockUpAdvertisementService.h"
#include "standin/server/MemoryHttp.h"

// Its own namespace, because this AdType is not the one that the SDK's tests use.
namespace solvanta::test::networks {
namespace {

using namespace Halvex::Ads;
using Fault = standin::MemoryHttp::Fault;

class AdNetworks : public SdkFixture {
protected:
    void AddPromotions(int weight) {
        ads.AddService(weight, std::make_shared<HCrossPromotionAdvertisementsService>(
                                   Key(), false, *Halvex::Util::CoroutineManager::Instance(), bus, nullptr));
        ads.Initialize();
    }

    void AddMock(int weight) { ads.AddService(weight, std::make_shared<MockUpAdvertisementService>()); }

    void Register(AdType type) {
        // Settle lets the work that the registration starts finish, so that a Show right after it
        // finds the ad.
        ads.Register(type, "unit");
        Settle();
    }

    void Show(AdType type) {
        ads.Show(type, Always([this](bool success, bool canceled, AdType answered) {
                     results.push_back(ToString(answered) + (success ? " shown" : " failed") +
                                       (canceled ? ", canceled" : ""));
                 }));
    }

    // Empties the list as it reads it, so each check sees only the answers since the last one.
    Lines TakeResults() { return std::exchange(results, {}); }
    size_t AdRequests() { return Network().Log("/request").size(); }

    Halvex::GameEvent::GameEventManager bus;
    CombinedAdvertisementsService ads;
    Lines results;
};

TEST_F(AdNetworks, TheHeaviestNetworkWithAnAdAnswers) {
    AddMock(10);
    AddPromotions(20);
    Register(AdType::Interstitial);
    Register(AdType::Reward);
    AddMock(30);  // Too late for the registrations, so it falls through.

    Show(AdType::Interstitial);
    // The answer comes when the ad is closed, not when it appears.
    EXPECT_EQ(TakeResults(), Lines{});
    Drive("tap InterstitialAd/Skip \n tap InterstitialAd/Close");
    EXPECT_EQ(TakeResults(), Lines{"Interstitial shown, canceled"});

    Show(AdType::Reward);
    Drive("tap RewardAd/Close \n wait 1");
    Show(AdType::Reward);
    // Closing through the SDK skips the ad's own close button, so this reward is not earned.
    Sdk::Close(Halvex::CrossPromotion::AdType::Reward);
    EXPECT_EQ(TakeResults(), (Lines{"Reward shown", "Reward failed, canceled"}));
}

// The promotion service reports an ad as ready and still loses its roll. With no other network
// that must give one failure, and with the mock of weight 10 behind it one success.
TEST_F(AdNetworks, ALostRollIsAnsweredOnceByTheNextNetworkOrAsAFailure) {
    Network().Script({.match = "/session", .status = 200, .body = R"({"data": {}})"});
    AddPromotions(20);
    for (const AdType type : {AdType::Banner, AdType::Reward}) {
        Register(type);
        ASSERT_TRUE(ads.IsAdReady(type));
        Show(type);
    }
    EXPECT_EQ(TakeResults(), (Lines{"Banner failed", "Reward failed"}));

    AddMock(10);
    for (const AdType type : {AdType::Banner, AdType::Reward}) {
        Register(type);
        Show(type);
    }
    Sdk::Show(Halvex::CrossPromotion::AdType::Reward);  // A fallback that no request waits for.
    EXPECT_EQ(TakeResults(), (Lines{"Banner shown", "Reward shown"}));
}

// The callback asks again from inside the failed answer, so a new request starts before the old
// one has returned. Each must still be answered exactly once.
TEST_F(AdNetworks, ACallerWhoAsksAgainFromItsCallbackGetsOneAnswerForEachRequest) {
    Network().Script({.match = "/session",
                      .status = 200,
                      .body = R"({"data": {"banner_placement_ratio": 10, "reward_placement_ratio": 10}})"});
    AddPromotions(1);
    for (const AdType type : {AdType::Banner, AdType::Reward}) {
        Register(type);
        int requests = 1, answers = 0;
        ResultCallback insist;
        // Captures insist by reference because it passes itself on, so insist must outlive every
        // answer.
        insist = Always([&](bool success, bool, AdType) {
            ++answers;
            if (success) return;
            ++requests;
            ads.Show(type, insist);
        });
        ads.Show(type, insist);
        if (type == AdType::Reward) Drive("tap RewardAd/Close");
        // The count starts at 1 and grows with each loss, so more than 2 means at least two lost
        // rolls.
        ASSERT_GT(requests, 2) << "The die must be lost first";
        EXPECT_EQ(answers, requests) << ToString(type);
    }
}

TEST_F(AdNetworks, ARewardThatIsEarnedOutlastsASecondRequest) {
    AddPromotions(1);
    Register(AdType::Reward);
    Show(AdType::Reward);
    Drive("expect RewardAd/Close");
    Show(AdType::Reward);
    // The second request fails at once and must not take over the answer owed to the first.
    EXPECT_EQ(TakeResults(), Lines{"Reward failed"});
    Drive("tap RewardAd/Close");
    EXPECT_EQ(TakeResults(), Lines{"Reward shown"});
}

// With an empty unit there is no banner to show, so the request fails and the size stays at its
// default.
TEST_F(AdNetworks, ABannerNeedsAnAdUnit) {
    AddPromotions(1);
    ads.Register(AdType::Banner, "");
    Settle();
    Show(AdType::Banner);
    EXPECT_EQ(ads.GetBannerSize(), BannerRect());

    Register(AdType::Banner);
    Show(AdType::Banner);
    EXPECT_EQ(TakeResults(), (Lines{"Banner failed", "Banner shown"}));
    EXPECT_FLOAT_EQ(ads.GetBannerSize().y, 108 - 360);
    ads.CloseAds(AdType::Banner);
    EXPECT_FALSE(FindObject("BannerAd/Picture"));
}

TEST_F(AdNetworks, FailedLoadsAreRetriedOnEachFormatsSchedule) {
    Network().Script({.match = "/request", .times = Fault::Always, .status = 500});
    AddPromotions(1);
    Register(AdType::Banner);
    // Each pause is checked one second early and again on time. The first request and three
    // retries make 4, and neither the long wait nor LoadAd adds a fifth.
    for (const double pause : {2, 4, 6}) {
        const size_t before = AdRequests();
        Wait(pause - 1);
        EXPECT_EQ(AdRequests(), before);
        Wait(1);
        EXPECT_EQ(AdRequests(), before + 1);
    }
    Wait(30);
    ads.LoadAd(AdType::Banner);
    EXPECT_EQ(AdRequests(), 4);

    Network().ClearLog();
    Register(AdType::Interstitial);
    Wait(30);
    EXPECT_EQ(AdRequests(), 3);
    ads.LoadAd(AdType::Interstitial);
    Wait(30);
    // For an interstitial, LoadAd starts a new round of three after the first has run out.
    EXPECT_EQ(AdRequests(), 6);
}

// 1920 / 1080 is about 1.78 and passes the limit of 1.5, while 2048 / 1536 is about 1.33 and does
// not.
TEST(BannerCondition, WantsAScreenTallerThanThreeToTwo) {
    EXPECT_TRUE(BannerConditionByResolution().CanShowBanner({.width = 1080, .height = 1920}));
    EXPECT_FALSE(BannerConditionByResolution().CanShowBanner({.width = 1536, .height = 2048}));
}

}  // namespace
}  // namespace solvanta::test::networks
