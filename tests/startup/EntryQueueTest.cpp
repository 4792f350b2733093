/*
 * Runs the queue of popups that greets a player in the lobby and checks which ones open, in what
 * order and how often. RunQueue starts the controller, closes what opens and returns the names.
 * What was already shown is remembered in preferences and in shared game data, and entering the
 * lobby has used some of it up, so a test that wants the full list calls ForgetWhatWasShown
 * between entering and RunQueue.
 */
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/GameGlobalData.h"
#include "framework/popup/PopupLibrary.h"
#include "platform/Preferences.h"
#include "shop/ShopFixture.h"
#include "startup/entry/InitialPopUpSequenceController.h"

namespace solvanta::test {
namespace {

class EntryQueue : public ShopTest {
protected:
    // Closes each popup with the back key, and lists them.
    Names RunQueue(const std::function<void()>& afterEach = [] {}) {
        // Counted rather than flagged, so that a second completion during the final wait is caught
        // too.
        int completions = 0;
        const auto queue = FindOfType<InitialPopUpSequenceController>();
        queue->CheckStart({queue, [&] { ++completions; }});

        Names opened;
        while (completions == 0 && !ActivePopup().empty()) {
            opened.push_back(ActivePopup());
            Drive("wait 0.7");
            // Runs while the popup is still open, so a change made here is in place before the
            // queue goes on to its next one.
            afterEach();
            const Ref<PopupBase> popup = PopupManager::GetActivePopup();
            Drive("back");
            // Waits for this very popup to go, because the next one may open and ActivePopup need
            // not become empty in between.
            Driver().WaitUntil([&] { return !popup; }, "the popup to close");
        }
        Drive("wait 1");
        EXPECT_EQ(completions, 1);
        return opened;
    }

    // The lobby has run the queue once already.
    void ForgetWhatWasShown() {
        for (const char* key : {"PartyTimePopUp", "piggyOldMember"})
            Service<platform::Preferences>().DeleteKey(key);
        // Matches no day, so the popup does not count as shown today.
        Service<platform::Preferences>().SetString("PopUpDailyRewardAD", "no date");
        DataManager::ContentsDataInfo().IsBlackFridaySessionPopUp = false;
        DataManager::StatisticInfo().didOpenStarterPackPopup = false;
        Player().GetSTMData().SetIsStarted(false);
    }
};

TEST_F(EntryQueue, OpensAllNineInOrderAndMostOfThemOnlyOnce) {
    EnterShoppingLobby();
    ForgetWhatWasShown();

    // No real player meets every condition: the first wants a beginner, and two share a flag.
    Player().current_game_level = 1;
    // Level 1 holds for the first popup only. The shared flag is cleared while the piggy bank is
    // open, just before Black Friday needs it.
    const Names opened = RunQueue([] {
        Player().current_game_level = LevelWithEveryOffer;
        if (ActivePopup() == "PopUpPiggyBank")
            DataManager::ContentsDataInfo().IsBlackFridaySessionPopUp = false;
    });
    Names expected{"CrossPromotionPopup", "PopupSale",      "PopupSpecialOffer",
                   "PopUpStaterPack",     "PopUpPartyTime", "PopUpPiggyBank",
                   "PopUpBlackFriday",    "PopupSTMInfo",   "PopUpDailyRewardAD"};
    EXPECT_EQ(opened, expected);

    EXPECT_EQ(RunQueue(), Names{"PopupSpecialOffer"});
}

TEST_F(EntryQueue, TheSpecialOfferComesEveryFewTriesAndAFullPigOnceEachTimeItFills) {
    EnterShoppingLobby();
    // Eight tries bring the offer but twelve do not, so it is no simple threshold.
    for (const auto& [tries, opened] : {std::pair{1, Names{}}, {8, {"PopupSpecialOffer"}}, {12, {}}}) {
        GameGlobalData::Get().playCount = tries;
        EXPECT_EQ(RunQueue(), opened) << tries;
    }

    // Whoever has seen the bank once is shown it by itself only when it is full, and not twice in a row. Each
    // bank bought makes way for a larger one.
    const auto fillThePig = [this] {
        Server().EditAccount([](Account& account) { account.piggyJewels = 800; });
        // The edit touches only the server's account; this call brings the new amount to the
        // client.
        NetworkMessageFunctions::Net_PiggyBankInfo();
        Drive("wait 0.5");
    };
    fillThePig();
    EXPECT_EQ(RunQueue(), Names{"PopUpPiggyBank"});
    EXPECT_EQ(RunQueue(), Names{});
    Drive("tap PiggyBankButton \n tap PopUpPiggyBank/Buy \n tap TestStore/Buy \n expect-gone PopUpPiggyBank");
    fillThePig();
    EXPECT_EQ(RunQueue(), Names{"PopUpPiggyBank"});
}

TEST_F(EntryQueue, KeepsThePromotionOffThePrologueAndShowsItOnALaterVisit) {
    Drive("login \n expect Balloon \n wait 1");
    EXPECT_EQ(ActivePopup(), "");

    // The restart makes this a later visit, with the prologue behind the player.
    Drive("skip-cutscene \n build-slot \n restart \n login \n expect CrossPromotionPopup/Banner");
}

TEST_F(EntryQueue, CompletesOffline) {
    EnterShoppingLobby();
    ForgetWhatWasShown();
    Drive("network off");
    // RunQueue also checks that the queue completed exactly once, so going offline must not leave
    // it hanging.
    EXPECT_EQ(RunQueue(), Names{"PopUpPartyTime"});
}

TEST_F(EntryQueue, LeavesANewPlayerInPeaceButAForcedStarterPackComesEvenToAPayer) {
    EnterLobby(7, [](Account& account) { account.payCount = 1; });
    EXPECT_EQ(RunQueue(), Names{});

    DataManager::StatisticInfo().forceOpenStarterPackPopup = true;
    EXPECT_EQ(RunQueue(), Names{"PopUpStaterPack"});
    // The forced opening is used up by one run.
    EXPECT_EQ(RunQueue(), Names{});
}

}  // namespace
}  // namespace solvanta::test
