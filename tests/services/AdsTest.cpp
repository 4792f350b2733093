#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/BackButtonHandler.h"
#include "services/ServicesFixture.h"
#include "services/ads/GoogleMobileAdsManager.h"
#include "shop/ads/PopupRewardADWait.h"
#include "shop/ads/UserADLimitInfo.h"
#include "standin/sdk/StandInAds.h"

namespace solvanta::test {
namespace {

// Shared ground for the ad tests. StartAds has to run before an ad is offered, and Offer goes
// through the wait popup's entry point, which shows the ad at once or waits for one.
class Ads : public ServicesTest {
protected:
    static standin::StandInAds& Mediator() { return Sdk<standin::StandInAds, platform::AdNetwork>(); }
    static GoogleMobileAdsManager& Facade() { return *GoogleMobileAdsManager::Instance(); }
    static std::vector<std::string> Steps() { return Sent("REWARD_AD_WATCHING_STARTED"); }

    void StartAds(bool failsToLoad = false) {
        Start();
        // Set before InitAD, so that the very first load already meets it.
        Mediator().failsToLoad = failsToLoad;
        BackButtonHandler::Instance()->StartBackButtonEvent();
        Facade().InitAD(MEDIATION_TYPE::APPLOVIN_MAX);
        Wait(1);
    }

    // Adds an entry at each call instead of keeping a flag, so a reward paid twice shows up as two
    // entries.
    Action<bool> Listener() {
        return Always([this](bool rewarded) { heard.push_back(rewarded); });
    }
    void Offer() { PopupRewardADWait::ShowRewardAD(Enum_AD_Type::Life_Popup, Listener()); }

    std::vector<int> heard;
};

TEST_F(Ads, PayOnceAtTheRewardWhileTheAdIsUpEvenAcrossAScene) {
    StartAds();
    Offer();
    // A second InitAD and a change of scene, both with the ad still up, must neither lose the
    // reward nor repeat it.
    Facade().InitAD(MEDIATION_TYPE::APPLOVIN_MAX);
    SceneController::JumpToScene("Stage");
    Drive("expect TestAd/Earned \n wait 0.1");
    // Paid when the reward is earned, before the ad is closed. The same single entry is expected
    // again after the close.
    EXPECT_THAT(heard, ElementsAre(true));

    Drive("tap TestAd/Close \n wait 1");
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_THAT(Steps(), ElementsAre("AD_Start", "AD_to_game"));
    EXPECT_THAT(Sent("REWARD_AD_WATCHING_COMPLETED", "ACCESSED_BY"), ElementsAre("Life_Popup"));
}

TEST_F(Ads, PayNothingWhenClosedEarlyEvenAfterALateReward) {
    StartAds();
    Offer();
    Drive("tap TestAd/Close \n wait 4");
    // The ad was closed without a reward, so this late notice must not pay, and must not be
    // credited to the next offer either. That offer is closed with the back button and ends in a
    // false of its own.
    Mediator().Notify(platform::AdFormat::Rewarded, platform::AdNotice::RewardEarned);
    Wait(0.1);
    Offer();
    Drive("expect TestAd \n back \n wait 4");
    EXPECT_THAT(heard, ElementsAre(false, false));
}

TEST_F(Ads, ReportAFailedDisplayAndLoadAgain) {
    StartAds();
    Mediator().failsToDisplay = true;
    Offer();
    Wait(1);
    EXPECT_THAT(heard, ElementsAre(false));
    // The ad that could not be displayed is spent, so being ready again means that another has
    // loaded.
    EXPECT_TRUE(Facade().IsReadyRewardAD());
}

TEST_F(Ads, RetryAFailedLoadEverMoreSlowly) {
    StartAds(true);
    int loads = 1;
    // The wait doubles up to 64 seconds and then stays there. One second before each retry the
    // count of failures must not have moved, and the next failure has to follow within two
    // seconds.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) {
        Wait(seconds - 1);
        EXPECT_EQ(CountLogged("Rewarded ad failed to load"), loads);
        ++loads;
        Driver().WaitUntil([&] { return CountLogged("Rewarded ad failed to load") == loads; }, "a retry", 2);
    }
    // With nothing loaded the listener hears false within the call itself, as no wait stands
    // before the check.
    Facade().RewardADRequest(Enum_AD_Type::etc, Listener());
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_THAT(Steps(), ElementsAre("AD_Not_Ready"));
}

TEST_F(Ads, StartOnceTheNetworkIsThere) {
    App().SetNetwork(false);
    StartAds();
    int breaks = 0;
    // Without an ad to show, the game must not be held up: the callback runs at once. Later, with
    // an ad on screen, breaks stays at 1 until the ad is closed.
    Facade().ShowInterstitial(Always([&] { ++breaks; }));
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(CountLogged("MAX SDK Initialized"), 0);

    Drive("network on \n wait 3");
    EXPECT_EQ(CountLogged("MAX SDK Initialized"), 1);
    Facade().ShowInterstitial(Always([&] { ++breaks; }));
    EXPECT_EQ(breaks, 1);
    Drive("tap TestAd/Close \n wait 1");
    EXPECT_EQ(breaks, 2);
}

TEST_F(Ads, AreShownByTheWaitPopupWhenTheyArrive) {
    StartAds(true);
    Offer();
    Drive("expect PopupRewardADWait \n wait 1");
    // The popup is already waiting when loads begin to succeed. It shows the ad by itself, without
    // another offer.
    Mediator().failsToLoad = false;
    Drive("expect TestAd/Earned \n tap TestAd/Close \n wait 1");
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
    for (const char* name :
         {"REWARD_AD_LOAD_FAILED", "REWARD_AD_START_WAIT", "REWARD_AD_WAIT_AND_WATCH_START"}) {
        EXPECT_THAT(Sent(name, "ACCESSED_BY"), ElementsAre("Life_Popup")) << name;
    }
}

TEST_F(Ads, AreNotShownOnceTheWaitIsGivenUp) {
    for (const char* giveUp : {"tap PopupRewardADWait/Cancel", "back"}) {
        StartAds(true);
        Offer();
        Wait(1);
        Drive(giveUp);
        Mediator().failsToLoad = false;
        Facade().IsReadyRewardAD();  // Loads while the popup slides out.
        Wait(2);
        // Emptied for the second way of giving up, which runs in a new start after the Kill below.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(false)) << giveUp;
        EXPECT_THAT(Steps(), IsEmpty()) << giveUp;
        App().Kill();
    }
}

class AdLimits : public ServicesTest {
protected:
    static constexpr SPEC_AD_ID Slot = SPEC_AD_ID::LIFE_ZERO;
    // A row that lets the slot through for a player who has reached level 6 and not paid, for
    // three views.
    static constexpr ADSpec Open{.aid = Slot, .ad_activation = 1, .unlock_level = 6, .view_limit = 3};

    // Puts the row and the player in place before Init. Each call runs Init again, so views
    // counted earlier in the same run have to survive it.
    static UserADLimitInfo& Limits(ADSpec spec = Open, int level = 6, int payCount = 0) {
        DataManager::GameInfo().adList = {spec};
        DataManager::MyInfo().current_game_level = level;
        DataManager::MyInfo().pay_count = payCount;
        DataManager::userAdLimitInfo().Init();
        return DataManager::userAdLimitInfo();
    }
};

TEST_F(AdLimits, FollowTheServersRow) {
    Start();
    // The default player stands exactly at the unlock level, which is enough; level 5 is not. A
    // slot without a row is limited, and so is a payer unless the row says otherwise. An
    // activation of 2 or a missing network limits the slot as well.
    EXPECT_FALSE(Limits().IsLimited(Slot));
    EXPECT_TRUE(Limits().IsLimited(SPEC_AD_ID::COIN_50_PERCENT));
    EXPECT_TRUE(Limits(Open, 5).IsLimited(Slot));
    EXPECT_TRUE(Limits(Open, 6, 1).IsLimited(Slot));
    EXPECT_FALSE(Limits({.aid = Slot, .ad_activation = 1, .shown_to_payer = 1}, 6, 1).IsLimited(Slot));
    EXPECT_TRUE(Limits({.aid = Slot, .ad_activation = 2}).IsLimited(Slot));
    App().SetNetwork(false);
    EXPECT_TRUE(Limits().IsLimited(Slot));
}

TEST_F(AdLimits, CountViewsUntilADayAfterTheLast) {
    Start();
    for (int view = 0; view < 2; ++view) Limits().InCreaseViewCount(Slot);
    App().Quit();
    Start();
    Limits().InCreaseViewCount(Slot);
    // The two views from before the restart are not carried over.
    EXPECT_EQ(Limits().GetViewCount(Slot), 1) << "each run counts afresh";

    for (int view = 0; view < 3; ++view) Limits().InCreaseViewCount(Slot);
    EXPECT_EQ(Limits().GetViewCount(Slot), 3);
    // 86390 and 10 seconds make 86400, one day. Just short of it the third view still limits the
    // slot, and the last ten seconds lift the limit.
    Drive("skip 86390");
    EXPECT_TRUE(Limits().IsLimited(Slot));
    Drive("skip 10");
    EXPECT_FALSE(Limits().IsLimited(Slot));
}

}  // namespace
}  // namespace solvanta::test
