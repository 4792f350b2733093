// The box mission from its introduction to its end, through real levels.
#include <fmt/format.h>

#include "data/time/TimeManager.h"
#include "engine/Engine.h"
#include "levelflow/LevelFlowTest.h"
#include "standin/sdk/StandInSocial.h"

namespace solvanta::test {
namespace {

using standin::Account;

// Item ids, used both for the player's counts and as indexes into the server account's items.
constexpr int PunchGun = 2, Rocket = 6;

// Its goals are levels 15, 20 and 27.
class BoxMission : public LevelFlowTest {
protected:
    // Set in the constructor, so that it holds before SetUp brings the game to the lobby.
    BoxMission() { framesPerSecond = 15; }

    void SetUp() override {
        Arrive(13);
        // The tests jump to these levels by number, so other goals would make their results
        // meaningless; the test stops here instead.
        ASSERT_EQ(Player().GetSTMData().stmGoalLevels, (std::vector{15, 20, 27}));
    }

    // The account is changed between quitting and the next login, so the game meets the new level
    // as it would on a fresh start.
    void JumpTo(int level) {
        Drive(fmt::format("quit \n account level {} \n restart \n login \n await-lobby", level));
    }

    // The success popup is continued twice. The expectations run between the two taps, while the
    // mission's progress is on show.
    void WinAndWatch(const std::string& expectations) {
        Play();
        Win();
        Drive("tap PopUpLevelSuccess/Continue \n" + expectations);
        Drive("tap PopUpLevelSuccess/Continue \n await-lobby");
    }

    // Both places take the same number: step 2 expects Mission/Plant2 and Mission/Box2.
    void WinBox(int step) {
        WinAndWatch(fmt::format("expect Mission/Plant{0} \n expect Mission/Box{0}", step));
    }
    void RunOut() { TimeManager::RefreshTime("stm_timer", 2); }

    // In this run of the game.
    static int Introductions() {
        // The cast to a reference throws if another social service is installed, rather than
        // counting nothing.
        const auto& events = dynamic_cast<standin::StandInSocial&>(Service<platform::Social>()).events;
        return static_cast<int>(
            std::ranges::count(events, "MISSION_STARTED", &standin::StandInSocial::Event::name));
    }
};

TEST_F(BoxMission, IsIntroducedOnceAndShowsTheWayToTheNextBox) {
    EXPECT_TRUE(Player().GetSTMData().GetIsStarted());
    EXPECT_EQ(Introductions(), 1);
    // Level 17 lies past the first goal, 15, and short of the second, 20. A restart empties the
    // list of events, so a second introduction would count as 1 here.
    JumpTo(17);
    EXPECT_EQ(Introductions(), 0);
    OpenStartPopup();
    Drive(
        "expect-text Mission/Gauge 1 / 5 \n expect Mission/Plant1 \n expect Mission/Gift2 \n expect-gone "
        "Nell 0");

    // The level about to be played counts as one to go: 20 - 17 + 1 = 4 and 27 - 17 + 1 = 11. The
    // gauge of 5 between goals 15 and 20 therefore stands at 5 - 4 = 1.
    Drive(
        "tap LevelStartPopup/Mission \n expect-text Step2 Levels to go: 4 \n expect-text Step3 Levels to go: "
        "11");
    Drive("expect-text Step3/Number 15 \n expect-gone Step1/Gift 0 \n tap Step2 \n expect-text Tip2 1h");
    // One tip is open at a time: tapping another step replaces it, and tapping the same step again
    // closes it.
    Drive("tap Step3 \n expect-text Tip3 x1 \n expect-gone Tip2 0 \n tap Step3 \n expect-gone Tip3 0");
    Drive("tap PopupSTMInfo/Play \n tap LevelStartPopup/Close");
    AwaitPopupsClosed();

    // The gauge is first seen at its old value and then at the new one. Level 17 is no goal, so no
    // reward may be asked for.
    WinAndWatch("expect-text Mission/Gauge 1 / 5 \n expect-text Mission/Gauge 2 / 5");
    EXPECT_TRUE(Sent("/ev_short_mission/reward").empty());
}

// The parameter says whether the box is won online (true) or offline (false); the payments must
// come out the same.
class BoxMissionPay : public BoxMission, public ::testing::WithParamInterface<bool> {
protected:
    // Comes back online, and logs in again once the server has had everything.
    void WinBoxAt(int level, int step) {
        JumpTo(level);
        // Only after the jump, which has to log in first.
        if (!GetParam()) Drive("network off");
        WinBox(step);
        // Counted after the win and compared after the next login, so a reward that is lost or
        // paid a second time on the way to the server shows up.
        const int punchGuns = Player().GetItemCount(PunchGun), rockets = Player().GetItemCount(Rocket);
        Drive("network on \n restart \n login \n await-lobby");
        EXPECT_EQ(Player().GetItemCount(PunchGun), punchGuns);
        EXPECT_EQ(Player().GetItemCount(Rocket), rockets);
        ExpectServerAgrees();
    }
};

TEST_P(BoxMissionPay, EachOfTheThreeBoxesPaysOnce) {
    const Account before = Server().GetAccount();
    WinBoxAt(15, 1);
    EXPECT_EQ(Player().GetItemCount(PunchGun), before.items[PunchGun] + 1);

    WinBoxAt(20, 2);
    // The second box pays in unlimited lives. Its end is kept because the third box must add to
    // it.
    const int64_t livesUntil = Server().GetAccount().unlimitedLivesUntil;
    EXPECT_GT(livesUntil, 0);

    WinBoxAt(27, 3);
    EXPECT_EQ(Player().GetItemCount(Rocket), before.items[Rocket] + 1);
    EXPECT_EQ(Player().GetItemCount(PunchGun), before.items[PunchGun] + 1);
    // The third box adds 7200 to the end the second one left, instead of starting again from the
    // present.
    EXPECT_EQ(Server().GetAccount().unlimitedLivesUntil, livesUntil + 7200);

    OpenStartPopup();
    Drive("expect Nell \n expect-gone Mission 0 \n expect-gone MissionBox 0");
}

INSTANTIATE_TEST_SUITE_P(, BoxMissionPay, ::testing::Bool(),
                         [](const auto& online) { return online.param ? "Online" : "Offline"; });

TEST_F(BoxMission, ExpiresUnderThePlayersEyesAndPaysNothingAfterwards) {
    JumpTo(15);
    OpenStartPopup();
    Drive("expect MissionBox \n tap LevelStartPopup/Mission \n expect PopupSTMInfo \n skip 172800");
    // The info popup is open at this moment, so it has to close by itself and leave the level
    // popup behind it usable.
    RunOut();
    Drive("expect-gone PopupSTMInfo \n expect LevelStartPopup/Play \n wait 1 \n expect-gone Mission 0");
    Drive("expect-gone MissionBox 0");

    // Level 15 would have paid a punch gun for the first box, so an unchanged count after the win
    // shows that the ended mission pays nothing.
    const int punchGuns = Player().GetItemCount(PunchGun);
    Drive("tap LevelStartPopup/Play");
    AwaitBoard();
    Win();
    Drive("tap PopUpLevelSuccess/Continue \n await-lobby");
    EXPECT_EQ(Player().GetItemCount(PunchGun), punchGuns);
    ExpectServerAgrees();
}

}  // namespace
}  // namespace solvanta::test
