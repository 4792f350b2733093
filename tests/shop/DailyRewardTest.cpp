/*
 * Plays the daily reward popup through test ads and checks what is paid, what counts as a view and
 * when the day renews. The fixture opens the popup from the lobby, and each test then watches ads
 * through one shared script. Holdings are read before the views, so the checks compare differences
 * and do not depend on the starting account.
 */
#include "data/time/TimeManager.h"
#include "shop/ShopFixture.h"

namespace solvanta::test {
namespace {

class DailyReward : public ShopTest {
protected:
    // Level 8 is the first at which the lobby shows this button.
    void SetUp() override {
        EnterLobby(8);
        Drive("tap DailyRewardButton");
    }

    // The ad has to stay up for the 3.5 seconds: one closed at once does not count as a view.
    void Watch() { Drive("tap Watch \n expect TestAd \n wait 3.5 \n tap TestAd/Close"); }
    static DailyRewardADContainer& Event() { return *DataManager::UserInfo().ev_dailyADInfo; }
};

TEST_F(DailyReward, ThreeViewsPayThreeRewardsAndRenewTheNextDay) {
    const int coins = Player().coin, jewels = Player().cash, rockets = Player().GetItemCount(Good::Rocket);
    // The rewards come in a fixed order: 50 coins, one rocket, ten jewels.
    for (const std::string amount : {"x50", "x1", "x10"}) {
        Watch();
        Drive("expect-text PopUpDailyRewardADResult " + amount + " \n tap Collect");
    }
    Drive("wait 1");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
    EXPECT_FALSE(Shows("DailyRewardButton"));
    EXPECT_EQ(Player().coin, coins + 50);
    EXPECT_EQ(Player().GetItemCount(Good::Rocket), rockets + 1);
    EXPECT_EQ(Player().cash, jewels + 10);
    ExpectTopBarShowsHoldings();

    ExpectSameAfterLogin();
    EXPECT_FALSE(Event().IsDailyRewardADAvailable());
    // 90000 seconds are 25 hours, so the date changes whatever the time of day. The popup then
    // opens by itself after login, with three views again.
    Drive(
        "skip 90000 \n restart \n login \n expect PopUpDailyRewardAD \n await-lobby \n expect-text "
        "DailyRewardButton 3");
}

TEST_F(DailyReward, OnlyAConfirmedViewCountsAndThePopupClosesWithTheDay) {
    const std::vector<int> before = Holdings();
    // Two ways to miss a reward: first the ad is closed too early, then a full view is turned down
    // by the server. Neither may move the count or leave the screen blocked.
    Drive("tap Watch \n tap TestAd/Close \n wait 2");
    Network().Script({.match = "/ad/view", .status = 200, .body = R"({"result": false})"});
    Watch();
    Drive("wait 1");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Event().watchedCount.Value(), 0);
    EXPECT_EQ(Holdings(), before);

    Drive("skip 90000 \n expect-gone PopUpDailyRewardAD");
}

TEST_F(DailyReward, ATimeIsGrantedInSecondsAndAMissingRowGrantsNothing) {
    // One row replaces the whole list, so the first view finds a reward and the second finds none.
    // The 3600 is in seconds and is shown as 60 min.
    Event().ADInfo->rewardInfo = {{.iid = static_cast<int>(EnumRewardItem::Unlimit_TNT_3600), .cnt = 3600}};
    Watch();
    Drive("expect-text PopUpDailyRewardADResult 60 min \n tap Collect");
    EXPECT_NEAR(TimeManager::getRemainTime("TNT"), 3600, 10);

    const std::vector<int> before = Holdings();
    Watch();
    Drive("wait 2");
    EXPECT_EQ(Holdings(), before);
    EXPECT_EQ(ActivePopup(), "PopUpDailyRewardAD");
}

}  // namespace
}  // namespace solvanta::test
