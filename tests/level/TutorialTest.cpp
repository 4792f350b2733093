/*
 * Runs tutorials inside levels. Teach completes the steps, puts them into the game data and then
 * loads the board, which starts them. A step with is_action waits for a tap on one of its cells or
 * for its item; the others go on with a tap anywhere. After the last step the state is PLAY, which
 * AwaitPlay waits for.
 */
#include "data/DataManager.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/level/Bot.h"
#include "engine/ui/Text.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

using Step = TutorialIngameData;

class LevelTutorial : public BoardTest {
protected:
    // Steps without an order are numbered as they come.
    void Teach(const std::string& rows, std::vector<Step> steps, const std::string& settings = "") {
        for (int order = 1; Step & step : steps) {
            step.gid = LevelNumber;
            if (step.order == 0) step.order = order++;
            if (step.text_key.empty()) step.text_key = "Tutorial_Blast";
        }
        // Has to come before Load, since the level takes its steps from here when it starts.
        DataManager::GameInfo().tutorialIngameList = std::move(steps);
        Load(rows, settings);
        Wait(0.1);
    }

    void AwaitPlay() {
        Driver().WaitUntil([] { return State().GetGameState() == GAME_STATE::PLAY; }, "the tutorial to end");
    }

    static bool Shows(std::string_view name) { return static_cast<bool>(FindObject(name)); }
    static bool IsLit(Coordi cell) { return Board().GetBlock(cell)->Self().order > 0; }
};

TEST_F(LevelTutorial, AnActionStepTakesOnlyItsCellsAndPlacesItsSpecial) {
    // The part of the list that is no cell is skipped, and 1_0 after it is still lit.
    Teach("R R R R R G G", {{.coordination = "0_0^junk^1_0",
                             .touch_position = "0_0^1_0",
                             .finger_position = "1_0",
                             .booster_position = "3_0",
                             .is_action = 1},
                            {.location = 4, .finger_position = "13_10", .start_delay = 1.5}});
    EXPECT_TRUE(IsLit({1, 0}) && !IsLit({2, 0}) && Shows("Finger") && !Shows("TapToContinue"));
    for (Coordi other : {Coordi{2, 0}, {5, 0}}) Tap(other);
    EXPECT_EQ(State().GetMoveCount(), 20);

    Tap({0, 0});
    // The next step has a delay of 1.5 s: at 1.2 s nothing shows and a tap is lost, and 0.4 s
    // later it is there.
    Wait(1.2);
    Tap({1, 0});
    EXPECT_FALSE(Shows("Finger") || Shows("Arrow") || Shows("BlockerGoal"));
    Wait(0.4);
    // The rocket stands at booster_position, x 3, and not at the tapped x 0.
    EXPECT_EQ(Rows(), "V V V srv V G G");
    EXPECT_TRUE(Shows("Arrow") && Shows("BlockerGoal") && Shows("TapToContinue"));

    // This closes the step and does not blast the two greens, so one move is spent in all.
    Tap({5, 0});
    AwaitPlay();
    EXPECT_EQ(State().GetMoveCount(), 19);
    EXPECT_FALSE(Shows("Arrow") || Shows("Speech"));
}

TEST_F(LevelTutorial, TheTapBoxMakesWayForACellAtMidHeight) {
    // At y 5 the cells at x 2, 4 and 6 send the box to -310, and those at x 1 and 7 do not. One
    // such cell in a list is enough, but 4_4 with 4_6 does not count as 4_5.
    const std::pair<const char*, float> cases[]{{"4_5", -310}, {"2_5^0_0", -310}, {"6_5", -310},
                                                {"1_5", 42},   {"7_5", 42},       {"4_4^4_6", 42}};
    for (const auto& [cells, y] : cases) {
        Teach(
            "R R R R R R R R R / G G G G G G G G G / R R R R R R R R R / G G G G G G G G G / "
            "R R R R R R R R R / G G G G G G G G G",
            {{.coordination = cells}});
        EXPECT_EQ(FindObject("TapToContinue")->position.y, y) << cells;
    }
}

TEST_F(LevelTutorial, StepsGoByOrderOverGapsAndTheLastOfTwinsHolds) {
    // Two steps play: the second of order 2, where Nell speaks, and then order 7 with Sprat.
    Teach("R R", {{.order = 7, .character_index = 9}, {.order = 2}, {.order = 2, .character_index = 1}});
    for (const char* speaker : {"Nell", "Sprat"}) {
        EXPECT_EQ(FindObject("NameTag/Title")->Get<Text>()->GetText(), speaker);
        Driver().TapAt({790, -400});  // Even over a button.
        Wait(0.1);
    }
    AwaitPlay();
}

TEST_F(LevelTutorial, AnItemStepCostsAMoveAndLeavesTheItemFree) {
    const struct {
        int item_id;
        ITEM_TYPE item;
        std::string button;
        int collected;
    } cases[]{{2, ITEM_TYPE::PUNCH_GUN, "PunchGun", 1},
              {3, ITEM_TYPE::DART_HOR, "DartHor", 3},
              {4, ITEM_TYPE::DART_VER, "DartVer", 2},
              {5, ITEM_TYPE::SHUFFLE, "Shuffle", 0}};
    for (const auto& [item_id, item, button, collected] : cases) {
        SCOPED_TRACE(button);
        Teach("R R R oc5 / R R R _",
              {{.is_action = 1, .item_id = item_id}, {.touch_position = "0_0^3_0", .is_action = 1}});
        Wait(0.5);
        EXPECT_TRUE(Shows("ItemBar/" + button + "/Icon_RemainCount_Free"));
        const Vec2 lit = drive::TutorialTap().value();
        EXPECT_EQ(lit, FindObject("ItemBar/" + button)->WorldPosition());

        Driver().TapAt(lit);
        Wait(0.1);
        Tap({3, 0});
        EXPECT_EQ(State().GetMoveCount(), 20);
        Tap({0, 0});
        AwaitPlay();
        Wait(1);
        // At {0, 0} the gun takes one red, the darts a row of 3 or a column of 2, and the shuffle
        // none.
        EXPECT_EQ(Collected(0), collected);
        Use(item, {1, 0});
        EXPECT_EQ(State().GetMoveCount(), 19);
        // Neither the use in the tutorial nor the later one was taken from the stock.
        EXPECT_EQ(DataManager::MyInfo().GetItemCount(static_cast<int>(item)), 5);
    }
}

TEST_F(LevelTutorial, TheBotFollowsAnItemAndThenAPlainTap) {
    Teach("R B G G",
          {{.is_action = 1, .item_id = 2},
           {.touch_position = "0_0", .is_action = 1},
           {.touch_position = "2_0", .is_action = 1},
           {}},
          "goals: R 1, G 2");
    EXPECT_EQ(drive::Bot(Driver()).Play(), drive::Outcome::Won);
    Wait(1);
    // The item step costs a move here, and so does the tap on the greens: 20 less 2.
    EXPECT_EQ(State().GetMoveCount(), 18);
    EXPECT_FALSE(Tutorial().IsTutorialState());  // The last step does not talk over the win.
}

TEST_F(LevelTutorial, BoostersWaitForTheLastMoveToPlayOut) {
    // The TNT in the middle reaches the whole 3 by 3 board, so a rocket placed before its last
    // blast could be lost.
    Teach("R G B / G st R / B R G", {{.touch_position = "1_1", .is_action = 1}});
    ZezuVirurGlobalDataStorage::Instance()->AddBooster({BOOSTER_IID::ROCKET});
    Tap({1, 1});
    AwaitPlay();
    EXPECT_EQ(std::ranges::count_if(Board().GetBlocks(),
                                    [](const Ref<BlockBase>& block) { return block->IsRocket(); }),
              1);
}

}  // namespace
}  // namespace solvanta::test
