// A new player's first minutes, with and without a network.

#include "support/LobbyTest.h"

namespace solvanta::test {
namespace {

// The parameter is the state of the network during the first part of the test: the suite runs it
// once with true, named Online, and once with false, named Offline.
class FirstRun : public LobbyTest, public testing::WithParamInterface<bool> {
protected:
    FirstRun() {
        framesPerSecond = 30;
        options.settings["consent_required"] = "true";
    }

    static int FirstSlot() {
        return DataManager::EpisodeProgress().CurrentEpisodeProgressInfo().selectedSlotItems.at(0);
    }
};

TEST_P(FirstRun, LeadsFromTheTitleToABuiltSlotThatStays) {
    App().SetNetwork(GetParam());
    Drive("tap TestConsent/Accept \n tap Start \n read-cutscene");
    const int startCoins = DataManager::MyInfo().coin;
    Drive("build-slot 2 \n expect Button_GameStart/Arrow");
    // No price is fixed here. The build must cost something, and the exact remainder must then
    // come through both restarts.
    const int coins = DataManager::MyInfo().coin;
    EXPECT_LT(coins, startCoins);

    const std::string restart =
        fmt::format("restart \n tap Start \n await-lobby \n expect-text Coins {}", coins);
    Drive(restart);
    EXPECT_EQ(FirstSlot(), 2);

    // An offline run has told the server nothing of the build so far. The network comes on before
    // the second restart, so the server's account can be held to the same coins and slot in both
    // runs.
    Drive("network on \n" + restart);
    EXPECT_EQ(FirstSlot(), 2);
    standin::Account account = Server().GetAccount(DataManager::GetCAUID());
    EXPECT_EQ(account.coins, coins);
    EXPECT_EQ(account.Progress(10011).slots.at(0), 2);
    EXPECT_TRUE(account.pendingTutorials.empty());
}

INSTANTIATE_TEST_SUITE_P(, FirstRun, testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

}  // namespace
}  // namespace solvanta::test
