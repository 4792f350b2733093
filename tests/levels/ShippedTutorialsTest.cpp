/*
 * Plays the shipped tutorials through a running board, and checks from the level data alone that
 * new obstacles come with a tutorial. Both tests start from the same grouping of steps by level.
 * The playing test enters a level, then hands its steps in order to the fixture, which waits for a
 * step to show, makes the tap it asks for and waits for the result. A step depends on the board
 * left by the one before it, so they can't be reordered.
 */
#include <map>
#include <set>

#include "board/map/IngameMapCode.h"
#include "board/map/LevelLayout.h"
#include "drive/level/BoardView.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "level/tutorial/IngameTutorialManager.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

// Steps of one level keep the order in which they are shipped, which is the order they are played
// in.
std::map<int, std::vector<TutorialIngameData>> StepsByLevel() {
    std::map<int, std::vector<TutorialIngameData>> steps;
    for (const TutorialIngameData& step : drive::ShippedTutorialSteps()) steps[step.gid].push_back(step);
    return steps;
}

// Reads "3_5" as {3, 5}: the first stoi stops at the underscore. Text without one gives its number
// twice, since npos + 1 is 0, and text that starts with no number throws.
Coordi CellOf(const std::string& text) {
    return {std::stoi(text), std::stoi(text.substr(text.find('_') + 1))};
}

class ShippedTutorials : public BoardTest {
protected:
    // Does what a player who follows the finger does.
    void Follow(const TutorialIngameData& step) {
        // A step that takes any touch can show while the board is still busy, but one that asks
        // for a move needs a board that is ready for it.
        Driver().WaitUntil(
            [] { return drive::TutorialTap() && (Tutorial().IsAnyTouchState() || drive::IsBoardReady()); },
            "the step to show");
        ASSERT_TRUE(Tutorial().IsTutorialState());
        ASSERT_EQ(Tutorial().IsAnyTouchState(), !step.is_action);
        if (!step.is_action) return Driver().TapAt({});
        if (step.item_id != 0) {
            // An item id outside this map makes at() throw, so a step for a new item needs its
            // button added here.
            const std::map<int, const char*> buttons{
                {2, "LitPunchGun"}, {3, "LitDartHor"}, {4, "LitDartVer"}, {5, "LitShuffle"}};
            return Driver().Tap(buttons.at(step.item_id));
        }

        const Coordi finger = CellOf(step.finger_position);
        // The whole group goes with the tapped cell, so its cells must all be open to touch, not
        // just the one under the finger.
        if (!Tutorial().IsItemTutorial()) {
            for (Coordi cell : drive::SeeBoard().Group(finger)) {
                EXPECT_TRUE(Tutorial().IsTouchPossible(cell)) << "the group reaches beyond the step's cells";
            }
        }
        // Read before the tap, because the count goes down: from 20 moves, the wait ends at 19.
        const int moves = State().GetMoveCount();
        Tap(finger);
        Driver().WaitUntil([&] { return State().GetMoveCount() == moves - 1; },
                           "the finger's cell to be a move");
    }
};

TEST_F(ShippedTutorials, EachIsPlayedToItsEndByTaps) {
    for (const auto& [number, steps] : StepsByLevel()) {
        drive::EnterLevel(Driver(), drive::ShippedLevel(number), number);
        drive::AwaitPlay(Driver());
        for (const TutorialIngameData& step : steps) {
            SCOPED_TRACE(step.text_key);
            // A failed ASSERT in Follow returns from Follow alone; this stops the test before
            // later steps run on a wrong board.
            ASSERT_NO_FATAL_FAILURE(Follow(step));
        }
        Driver().WaitUntil([] { return State().GetGameState() == GAME_STATE::PLAY && drive::IsBoardReady(); },
                           "play to begin");
        EXPECT_FALSE(Tutorial().IsTutorialState()) << "level " << number;
    }
}

// Relies on the levels coming in playing order. A piece counts as new once by name and once more
// when it first appears in a real colour, so both forms need a level with a tutorial.
TEST(ShippedLevels, AnObstacleIsTaughtWhereItFirstAppears) {
    const auto tutorials = StepsByLevel();
    std::set<std::pair<std::string, bool>>
        met;  // A piece's coloured form plays differently from its plain one.
    for (const LevelData& level : drive::ShippedLevels()) {
        for (const LevelLayout::Cell& cell : LevelLayout::Parse(level).cells) {
            for (const std::string& code : {cell.block, cell.cover}) {
                if (!code.starts_with('o') && !code.starts_with("bd")) continue;
                const IngameMapCode& piece = MapCodes().at(code);
                // emplace reports true only for the first meeting, so later levels with the same
                // piece need no tutorial.
                const bool isNew = met.emplace(piece.name, IsRealColor(piece.color)).second;
                EXPECT_TRUE(!isNew || tutorials.contains(level.gid)) << code << " in level " << level.gid;
            }
        }
    }
}

}  // namespace
}  // namespace solvanta::test
