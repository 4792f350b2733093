// The HUD, the top bar and the lobby's ways out.

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "data/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopupManager.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UILoadingBlocker.h"
#include "levelflow/life/LifeSystem.h"
#include "lobby/hud/UILobbyMain.h"
#include "lobby/hud/UITopUIGroupInfo.h"
#include "shop/goods/UICollectEffect.h"
#include "standin/sdk/StandInAds.h"
#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

using standin::Account;

class Hud : public LobbyTest {
protected:
    // Reads the text on the screen rather than the player's balance, because the two differ while
    // a reward is still flying.
    static std::string Counter(const std::string& name) {
        return FindObject("TopBar/" + name + "/Amount")->Get<Text>()->GetText();
    }

    // Relies on 1000 lying past the last level; the wait for RandomLevel confirms it before a test
    // goes on.
    void EnterWithEveryLevelCleared() {
        EnterLobby(1000);
        Drive("expect RandomLevel");
    }
};

TEST_F(Hud, EarnedCoinsFlyInBeforeTheCounterShowsThem) {
    EnterLobby(3, [](Account& account) { account.coins = 40; });
    DataManager::MyInfo().EarnCoin(250);
    UILobbyMain::Instance()->ShowObjects(true);
    Wait(1.5);
    EXPECT_EQ(FindAllOfType<UICoinCollectEffect>().size(), 2u);
    // The 250 coins are already earned here, but the counter holds at 40 while the two effects
    // fly. After 2.7 seconds in all it shows 40 + 250 = 290, and a further check finds nothing
    // left to play.
    EXPECT_EQ(Counter("Coins"), "40");
    Wait(1.2);
    EXPECT_EQ(Counter("Coins"), "290");
    EXPECT_FALSE(UILobbyMain::Instance()->CheckAndShowCoinEffect());
}

TEST_F(Hud, AtMostTenJewelsFlyAlsoOutsideTheLobby) {
    EnterLobby(3, [](Account& account) { account.jewels = 5; });
    UILobbyMain::Instance()->HideObjects();
    Drive("scene Stage \n expect-gone Jewels");

    UITopUIGroupInfo::TopUI_UpFront();
    DataManager::MyInfo().EarnCash(25);
    // The balance and the effect are separate calls. The counter must end at 5 + 25 = 30, so the
    // effect itself adds nothing, and the 25 jewels are drawn as ten.
    UILobbyMain::PlayJewelObtainEffect(25);
    Wait(1.5);
    EXPECT_EQ(FindAllOfType<UIJewelCollectEffect>().size(), 10u);
    Drive("expect-text Jewels 30");
    UITopUIGroupInfo::TopUI_Restore();
    Drive("expect-gone Jewels");
}

TEST_F(Hud, TheOptionButtonComesBackAfterTwoLifts) {
    EnterLobby();
    // This restore matches no lift, and it must not stop the two lifts that follow from hiding
    // Options.
    UITopUIGroupInfo::TopUI_Restore();
    UITopUIGroupInfo::TopUI_UpFront();
    UITopUIGroupInfo::TopUI_UpFront();
    EXPECT_FALSE(Shows("Options"));
    EXPECT_FALSE(drive::TapPoint(*FindObject("Button_GameStart")));

    UITopUIGroupInfo::TopUI_Restore();
    UITopUIGroupInfo::TopUI_Restore();
    Drive("tap Options \n expect OptionPopup");
}

TEST_F(Hud, AMissionRewardFliesToTheLivesAndTheStartButton) {
    EnterLobby();
    DataManager::MyInfo().GetSTMData().SetTempLastRewardInfo(
        STMRewardInfo{.reward_1 = 19, .reward_1_num = 3600, .reward_3 = 6, .reward_3_num = 1});
    UILobbyMain::Instance()->CheckAndShowSTMRewardFX();
    // The second call must find the reward already taken: two rewards are set, and two icons, not
    // four, are expected below.
    UILobbyMain::Instance()->CheckAndShowSTMRewardFX();
    // Stops just short of the landing, when each icon is within 80 units of its target. A tenth of
    // a second later both must be gone, so a change to the flight time has to be matched here.
    Wait(1.78);
    const auto icons = drive::FindOnScreen("MissionReward");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_LT(glm::distance(icons[0]->WorldPosition(), FindObject("IconLife")->WorldPosition()), 80);
    EXPECT_LT(glm::distance(icons[1]->WorldPosition(), FindObject("Button_GameStart")->WorldPosition()), 80);
    Wait(0.1);
    EXPECT_FALSE(Shows("MissionReward"));
}

TEST_F(Hud, TheStartButtonGuidesBeginnersAndShowsTheMission) {
    Server().SetOption(standin::Option::MaxLevel, 150);
    Drive("account slots 1");
    EnterLobby(15);
    EXPECT_TRUE(Shows("Button_GameStart/Arrow"));

    Drive("restart \n lobby 16");
    EXPECT_FALSE(Shows("Button_GameStart/Arrow"));
    EXPECT_TRUE(Shows("MissionBox"));
    // Cuts the mission's remaining time short, so that the box can be seen to leave when the timer
    // runs out.
    TimeManager::RefreshTime("stm_timer", 2);
    Drive("expect-gone MissionBox 4");
}

TEST_F(Hud, TheJewelButtonLeadsThroughTheOffersToTheStoreButNotOffline) {
    Server().SetOption(standin::Option::MaxLevel, 150);
    EnterLobby(50);
    DataManager::StatisticInfo().starter_back_last_close_day = 0;
    Drive("tap Jewels");
    // The order matters: closing one popup brings up the next, and the pause leaves time for that.
    // The assertion ends the test at the first wrong popup.
    for (const std::string name : {"PopupSale", "PopUpStaterPack", "PopUpJewelStore"}) {
        ASSERT_EQ(PopupManager::GetActivePopup()->Self().name, name);
        Drive("tap " + name + "/Close \n wait 1.5");
    }

    // Offline, the connection popup takes the place of the whole chain, and closing it must not
    // let an offer or the store follow.
    Drive("network off \n tap Jewels \n tap PopUpConnectionLost/Ok \n wait 1.5");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
}

TEST_F(Hud, TheStartButtonFetchesAMissingLevelFirst) {
    EnterLobby(4);
    // Emptying the level data forces a fetch. The first tap with the network back only fetches,
    // with no popup after it; the next one opens LevelStartPopup.
    DataManager::LevelData() = GameLevelDataContainer();
    Drive(
        "network off \n tap Button_GameStart \n tap PopUpConnectionLost/Ok \n network on \n tap "
        "Button_GameStart \n wait 1");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
    Drive("tap Button_GameStart \n expect LevelStartPopup");
}

TEST_F(Hud, ARandomLevelThatCannotBeFetchedLeavesNoBlocker) {
    EnterWithEveryLevelCleared();
    DataManager::LevelData().levelDataList.clear();
    Network().Script(
        {.match = "/api/", .times = standin::MemoryHttp::Fault::Always, .status = 503, .body = "busy"});
    Drive("tap RandomLevel \n tap PopUpConnectionLost/Ok");

    // With no level to ask for, no request goes out.
    const int maxLevel = std::exchange(GameOptionInfo::Get().MaxLevel, 0);
    Drive("tap RandomLevel \n tap PopUpConnectionLost/Ok");

    // The options are shared, so the limit has to return before the last part, which shows that a
    // random level can still be started after both failures.
    GameOptionInfo::Get().MaxLevel = maxLevel;
    Network().ClearFaults();
    Drive("tap Button_GameStart \n tap PopUpMaxLevelAlert/Play \n expect PopUpRandomLevelStart");
    EXPECT_FALSE(UILoadingBlocker::Instance()->IsShown());
}

TEST_F(Hud, WithoutLivesTheStartButtonOffersSomeAndThenGoesOn) {
    EnterLobby();
    while (LifeSystem::Instance()->UseLife()) continue;
    // Closing the offer ends the attempt without starting a level. Claiming it on the second try
    // goes straight on to the level, with five lives.
    Drive("expect AddLife \n tap Button_GameStart \n tap BonusLifePopup/Close \n wait 1.5");
    EXPECT_FALSE(PopupManager::AreThereActivePopups());
    Drive("tap Button_GameStart \n tap Claim \n expect LevelStartPopup \n expect-text LifeCount 5");
}

TEST_F(Hud, EveryThirdAdBreakOffersTheStarterPackAndOnlyShownOnesAreReported) {
    EnterLobby();
    const auto returnToLobby = [this] {
        SceneController::ReloadScene();
        Drive("expect-scene _2_Lobby \n wait 0.2");
    };
    ZezuVirurGlobalDataStorage::Instance()->canShowInterstitialAD = true;
    Drive("network off");
    returnToLobby();
    Drive("network on");
    EXPECT_EQ(ZezuVirurGlobalDataStorage::Instance()->interstitialShowCount, 0);

    returnToLobby();
    // Set while the first ad is already up, so that one still counts as shown and the later ones
    // fail.
    dynamic_cast<standin::StandInAds&>(Service<platform::AdNetwork>()).failsToLoad = true;
    Drive("tap TestAd/Close \n await-lobby");
    returnToLobby();
    // The offer may be on the screen or still waiting as a flag, so both are checked. The offline
    // return did not count; the shown ad is the first break, the failed one the second, and the
    // next return makes the third.
    EXPECT_FALSE(Shows("PopUpStaterPack") || DataManager::StatisticInfo().forceOpenStarterPackPopup);
    returnToLobby();
    EXPECT_TRUE(Shows("PopUpStaterPack") || DataManager::StatisticInfo().forceOpenStarterPackPopup);
    // Leaves time for a late report to arrive, so that the count of one also rules out reports for
    // the ads that failed.
    Drive("await-lobby \n wait 5");
    EXPECT_EQ(Network().Log("/ad/view").size(), 1u);
}

TEST_F(Hud, AFinishedRoomCanBePhotographed) {
    EnterLobby(1, [](Account& account) {
        std::ranges::fill(account.Progress(10011).slots, 1);
        account.Progress(10011).cleared = true;
    });
    // The tap on Options at the end shows that the HUD takes input again once the share popup is
    // closed.
    Drive("tap Capture \n tap PopUpEpisodeShare/Close \n tap Options");
}

}  // namespace
}  // namespace solvanta::test
