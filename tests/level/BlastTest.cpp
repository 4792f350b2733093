/*
 * Plays moves and items on small boards and compares the board, the goals, the move count and the
 * seconds without input. Most tests are tables of Case that Check runs one by one; the later ones
 * drive the board themselves where timing or pictures matter. Board texts list rows from the top,
 * but a Coordi counts y from the bottom, so {0, 0} is the first cell of the last row. V is an
 * empty tile, square brackets are ice and round ones a bubble.
 */
#include "board/pieces/SpecialBlock.h"
#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

// A wait ends in the first frame after it is due, and a blast is a few waits in a row.
constexpr double Frames = 0.06;

// In collected, slots follow the order of the goals: unless the settings name others, slot 0
// counts reds and slot 1 greens.
struct Case {
    std::string name;
    std::string rows;
    Coordi tap;
    std::string after;
    std::vector<int> collected;
    double held;  // Seconds without input.
    std::string settings = "";
};

// Red and green, with no group anywhere, around the given middle row.
std::string Chequered(const std::string& middle) {
    return "R G R G R / G R G R G / " + middle + " / G R G R G / R G R G R";
}

class Blast : public BoardTest {
protected:
    void Check(const std::vector<Case>& cases, ITEM_TYPE item = ITEM_TYPE::NONE) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.name);
            Load(test.rows, test.settings);
            EXPECT_NEAR(item == ITEM_TYPE::NONE ? Play(test.tap) : Use(item, test.tap), test.held, Frames);
            EXPECT_EQ(Rows(), test.after);
            // A board here starts with 20 moves; a tap costs one, and an item none.
            EXPECT_EQ(State().GetMoveCount(), item == ITEM_TYPE::NONE ? 19 : 20);
            for (int slot = 0; slot < std::ssize(test.collected); ++slot) {
                EXPECT_EQ(Collected(slot), test.collected[slot]) << "goal " << slot;
                // The goals in these tables ask for 99, so 7 collected must show as 92.
                EXPECT_EQ(ShownGoal(slot), std::to_string(99 - test.collected[slot])) << "goal " << slot;
            }
        }
    }
};

// A large group leaves its special in the tapped cell, and the block that was there is counted
// too: seven reds leave TNT and 7 collected.
TEST_F(Blast, Groups) {
    Check({
        {"two", "G B / R R", {0, 0}, "V V / G B", {2, 0}, 0},
        {"four, not across a corner", "R G G / G R R / G R R", {1, 1}, "R V V / G V V / G G G", {4, 0}, 0},
        {"not through a special", "R R st R R", {0, 0}, "V V st R R", {2}, 0},
        {"seven leave TNT", "R R R R R R R G", {2, 0}, "V V st V V V V G", {7}, 0.15},
        {"eight too", "R R R R R R R R", {7, 0}, "V V V V V V V st", {8}, 0.15},
        {"nine leave a UFO, which falls",
         "G G G / G G G / G G G",
         {1, 1},
         "V V V / V V V / V su4 V",
         {0, 9},
         0.15},
    });
}

// TNT at {2, 2} first takes the 8 blocks around it, lands at y 1, and then takes the 6 left in its
// three columns: 14 in all, 6 red and 8 green. A UFO marked su1 takes the 12 reds, and among
// greens alone it finds no target. A rocket sets off rockets and TNT in its way, but not a UFO.
TEST_F(Blast, SingleSpecials) {
    Check({
        {"row",
         Chequered("R G srh G R"),
         {2, 2},
         "V V V V V / R G R G R / G R G R G / G R G R G / R G R G R",
         {2, 2},
         0.32},
        {"column",
         Chequered("R G srv G R"),
         {2, 2},
         "R G V G R / G R V R G / R G V G R / G R V R G / R G V G R",
         {2, 2},
         0.32},
        {"TNT blasts again where it has fallen",
         Chequered("R G st G R"),
         {2, 2},
         "R V V V R / G V V V G / R V V V R / G V V V G / R V V V R",
         {6, 8},
         1.3},
        {"UFO",
         Chequered("R G su1 G R"),
         {2, 2},
         "V V V V V / V V V V V / V G V G V / G G G G G / G G G G G",
         {12, 0},
         1.8},
        {"UFO without a target", "su1 G G", {0, 0}, "V G G", {0, 0}, 0.9},
        {"a rocket only shakes a UFO", "srh R su4 G", {0, 0}, "V V su4 V", {1, 1}, 0.4},
        {"a rocket sets off a rocket", "G G G R / srh R G srv", {0, 0}, "V V V V / G G G V", {2, 1}, 0.59},
        {"a rocket sets off TNT", "G G R G / srh R G st", {0, 0}, "V V V V / G G V V", {2, 2}, 1.49},
        {"specials are goals",
         "srh R st R su1",
         {0, 0},
         "V V V V su1",
         {1, 1, 0},
         1.46,
         "goals: srr 99, st 99, sur 99"},
    });
}

// Adjacent rockets and TNT join into one blast centred on the tapped cell. Two flat rockets clear
// both its row and its column, here 4 reds and 3 greens; TNT with a rocket clears three rows and
// three columns, so only the corners stay. Two TNT reach two cells to each side, and fifteen reach
// no farther: the blocks at x 5 survive.
TEST_F(Blast, Combinations) {
    Check({
        {"two rockets",
         Chequered("R G srh srh R"),
         {2, 2},
         "V V V V V / R G V G R / G R V R G / G R V R G / R G V G R",
         {4, 3},
         1.3},
        {"TNT and a rocket",
         Chequered("R G srv st R"),
         {2, 2},
         "V V V V V / V V V V V / V V V V V / R V V V R / R V V V R",
         {8, 11},
         1.8},
        {"two TNT, around the tapped one", "R G R st st R G R", {3, 0}, "R V V V V V G R", {2, 1}, 2.7},
        {"two TNT joined by a tapped rocket", "R G st srh st R G R", {3, 0}, "R V V V V V G R", {1, 1}, 2.7},
        {"UFO and TNT", "st su1 G G G R G G G", {0, 0}, "V V G G V V V G G", {1, 2}, 1.71},
        {"UFO and TNT without a target", "su1 st G G", {0, 0}, "V V G G", {0, 0}, 1},
        {"UFO and a rocket", "su1 srh R", {0, 0}, "V V V", {1, 0}, 0.81},
        {"two UFOs spare a third, and what is under ice",
         "su1 su2 R st G su3 R srh [G]",
         {0, 0},
         "V V V V V su3 V V G",
         {2, 1},
         3.8},
        {"too many UFOs for a product of primes",
         "su1 su1 su1 su1 su1 R / su1 su1 su1 su1 su1 G / su1 su1 su1 su1 su1 R",
         {0, 0},
         "V V V V V V / V V V V V V / V V V V V V",
         {2, 1},
         3.8},
        {"too many TNT for it",
         "st st st st st R / st st st st st G / st st st st st R",
         {0, 0},
         "V V V V V R / V V V V V G / V V V V V R",
         {0, 0},
         2.7},
    });
}

// Ice takes a hit in place of its block: in R R [R] [G] the pair thaws its neighbour, which stays
// and is not collected. A bubble belongs to its tile, so a block can fall out of it and leave (V).
TEST_F(Blast, Covers) {
    // Slot 0 counts reds, slot 1 bubbles and slot 2 ice; greens are not counted in this test.
    const std::string goals = "goals: R 99, obu 99, oic 99";
    Check({
        {"a bubble goes with its block, and never falls",
         "(G) G / (R) R",
         {1, 0},
         "(V) V / G G",
         {2, 1, 0},
         0,
         goals},
        {"bubbles in a gathering group",
         "(R) R (R) R R R R",
         {0, 0},
         "st V V V V V V",
         {7, 2, 0},
         0.15,
         goals},
        {"ice takes the hit for its block", "R R [R] [G]", {0, 0}, "V V R [G]", {2, 0, 1}, 0, goals},
        {"a thawed block falls", "[G] B / R R", {1, 0}, "V V / G B", {2, 0, 1}, 0, goals},
        {"a rocket counts each cover once", "(srh) (R) [R] [st]", {0, 0}, "V V R st", {1, 2, 2}, 0.4, goals},
        {"an iced special does not join", "srv [srh] R R", {0, 0}, "V [srv] R R", {0, 0, 0}, 0.4, goals},
        {"a UFO thaws beside its targets only",
         "(su1) (R) [G] [R]",
         {0, 0},
         "V V G [R]",
         {1, 2, 1},
         0.7,
         goals},
        {"ice is gone before its own hit shows",
         "R G R G R G R G [R] / G R G R G R G R G / srh R G R G R G R srv",
         {0, 0},
         "V V V V V V V V V / R G R G R G R G V / G R G R G R G R R",
         {4, 0, 1},
         0.74,
         goals},
    });
}

// One use takes one layer, the block or else its ice. It is not a move, so the rocket freed from
// the ice keeps its direction.
TEST_F(Blast, PunchGun) {
    Check({{"a block", "G V / R V", {0, 0}, "V V / G V", {1, 0}, 0.833},
           {"only the ice, and no rocket turns", "[srh] V V", {0, 0}, "srh V V", {0, 0}, 0.833}},
          ITEM_TYPE::PUNCH_GUN);
    EXPECT_EQ(DataManager::MyInfo().GetItemCount(2), 3);
    EXPECT_EQ(DataManager::StatisticInfo().ingameItemUseCount, 2);
}

TEST_F(Blast, Darts) {
    Check({{"a row", "G G srh / R su1 G", {0, 0}, "V G V / G su1 srh", {1, 1}, 1.6}}, ITEM_TYPE::DART_HOR);
    Check({{"a row with TNT", "R G R st", {0, 0}, "V V V V", {2, 1}, 2.5}}, ITEM_TYPE::DART_HOR);
    Check({{"a column", "R B / G B / R Y", {0, 1}, "V B / V B / V Y", {2, 1}, 1.6}}, ITEM_TYPE::DART_VER);
}

TEST_F(Blast, TheShuffleMovesOnlyFreePlainBlocks) {
    const std::string before = "R G st G / [B] Y R Y / G (B) srh R";
    Load(before);
    EXPECT_NEAR(Use(ITEM_TYPE::SHUFFLE, {1, 1}), 0.3, Frames);
    const std::string after = Rows();
    EXPECT_NE(after, before);
    EXPECT_EQ(State().GetMoveCount(), 20);
    EXPECT_EQ(DataManager::MyInfo().GetItemCount(static_cast<int>(ITEM_TYPE::SHUFFLE)), 4);

    // Specials and what ice holds stay, the bubble stays on its tile, and the colours stay the same.
    const auto cells = [](std::string rows) {
        std::vector<std::string> cells;
        std::ranges::replace(rows, '/', ' ');
        for (std::istringstream in(rows); in >> rows;) cells.push_back(rows);
        return cells;
    };
    const std::vector<std::string> was = cells(before), is = cells(after);
    ASSERT_EQ(was.size(), is.size());
    // Counted from the top left, index 2 is the TNT, 4 the iced block and 10 the rocket; index 9
    // is the bubble.
    for (size_t i : {2, 4, 10}) EXPECT_EQ(is[i], was[i]) << i;
    EXPECT_TRUE(is[9].starts_with("(")) << after;
    for (char colour : std::string("RGBY"))
        EXPECT_EQ(std::ranges::count(after, colour), std::ranges::count(before, colour));
}

// Neither an iced block nor one without a like neighbour can be tapped. In the second board [G]
// lies beside the refused tap, and must still be frozen after the later blast.
TEST_F(Blast, ARefusedTapCostsNothingAndLeavesNoTrace) {
    Load("R [G] B B [R] [R]");
    Play({0, 0});
    Play({4, 0});
    EXPECT_EQ(State().GetMoveCount(), 20);
    Load("R [G] Y B B");
    Play({0, 0});
    Play({4, 0});
    EXPECT_EQ(Rows(), "R [G] Y V V");
}

TEST_F(Blast, ARefusedTapBesideAFallingObstacleLetsItLand) {
    Load("os B / G Y / R B / R Y", "goals: R 99, os 9");
    Tap({0, 0});
    Wait(0.1);
    // A falling block already belongs to the cell it will land in: the obstacle is on its way from
    // y 3 to y 1.
    ASSERT_TRUE(Board().GetBlock({0, 1})->IsFalling());
    Tap({1, 1});
    Rest();
    EXPECT_EQ(Rows(), "V B / V Y / os B / G Y");
}

TEST_F(Blast, ANewRocketRestsOneTurnAndThenTurnsWithEveryMove) {
    Load("R R R R R R G V V");
    Tap({0, 0});
    Wait(0.5);
    Tap({0, 0});  // Still being created.
    Rest();
    EXPECT_EQ(State().GetMoveCount(), 19);

    const Ref<BlockBase> rocket = Board().GetBlock({0, 0});
    ASSERT_TRUE(rocket->IsRocket());
    const SPECIAL_BLOCK_TYPE first = rocket->GetSpecial();
    EXPECT_EQ(rocket->GetIdleSprite()->Self().rotation, 0);
    // The tile at x 8 is empty; a tap there still counts as a move, and the rocket turns with it.
    Play({8, 0});
    EXPECT_NE(rocket->GetSpecial(), first);
    Play({8, 0});
    EXPECT_EQ(rocket->GetSpecial(), first);
}

TEST_F(Blast, AUFOWithARocketMakesRocketsOfBothDirections) {
    Load("R G R G R G R su1 srh");
    Tap({7, 0});
    Wait(0.6);
    // The first seven cells with their spaces take 21 characters, which leaves out the tapped
    // pair; the directions alternate, and either may come first.
    const std::string rockets = Rows().substr(0, 21);
    EXPECT_TRUE(rockets == "srh G srv G srh G srv" || rockets == "srv G srh G srv G srh") << rockets;
}

TEST_F(Blast, GroupsAndNeighbouringSpecialsShowHints) {
    Load("R R R R G G G G G / B B B B B B B st srh / Y Y Y Y Y Y Y Y Y / st [st] R V V V V V V");
    const auto picture = [](Coordi cell) { return Board().GetBlock(cell)->GetIdleSprite()->sprite.Name(); };
    const auto glows = [](Coordi cell) { return Board().GetBlock(cell)->Self().Find("Hint")->IsActive(); };
    // The picture follows the size of the group: 4 reds stay plain, 5 greens promise a rocket, 7
    // blues TNT and 9 yellows a UFO.
    EXPECT_EQ(picture({0, 3}), "block-red");
    EXPECT_EQ(picture({8, 3}), "block-green-rocket");
    EXPECT_EQ(picture({0, 2}), "block-blue-tnt");
    EXPECT_EQ(picture({0, 1}), "block-yellow-ufo");
    EXPECT_TRUE(glows({7, 2}) && glows({8, 2}));
    // The second TNT is iced and does not join, so neither of the two glows.
    EXPECT_FALSE(glows({0, 0}) || glows({1, 0}));

    Board().UpdateClusterImages();  // No gravity pass has cleared the marks of the last search.
    EXPECT_EQ(picture({8, 3}), "block-green-rocket");
}

}  // namespace
}  // namespace solvanta::test
