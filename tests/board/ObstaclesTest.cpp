// Each obstacle under every kind of hit, and the rules that are its own.

#include <optional>
#include <set>

#include "board/GAME_STATIC_VARS.h"
#include "board/IngameImageManager.h"
#include "board/obstacles/DomePlateBlock.h"
#include "data/DataManager.h"
#include "drive/level/Bot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundCommon.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

class Obstacles : public BoardTest {
protected:
    static std::string Picture(Coordi cell) { return Board().GetBlock(cell)->GetIdleSprite()->sprite.Name(); }
    // The cell must hold a dome, since the cast result is used unchecked.
    static bool IsDomeOpen(Coordi cell) { return Board().GetBlock(cell).As<DomePlateBlock>()->IsOpen(); }
};

// The order matters: HIT_NAMES and the rows of counted are indexed by these values. HitCount gives
// the number of columns and is not a hit itself.
enum Hit { Blast, Rocket, TNT, UFO, Punch, DartAcross, DartDown, Shuffle, HitCount };
constexpr std::array HIT_NAMES{"Blast", "Rocket", "TNT", "UFO", "Punch", "DartAcross", "DartDown", "Shuffle"};

class EveryObstacle : public Obstacles, public ::testing::WithParamInterface<Hit> {
protected:
    // The obstacle stands at (1, 0). Blasts are red, and a TNT goes off twice.
    void Strike(const std::string& piece, const std::string& goal) {
        const Hit hit = GetParam();
        // The corner is (0, 0), the cell to the left of the obstacle, and it holds whatever sets
        // off the hit. For a blast, a second R at (0, 1) completes the pair.
        const char* corner = hit == Rocket ? "srh" : hit == TNT ? "st" : "R";
        const bool isBig = piece == "oca" || piece == "opu2" || piece == "bd2";
        // A big piece takes up (1, 0) to (2, 1), so its + cells replace the fillers there. The
        // goal of 50 is far above any count in the table, so the level is not won halfway.
        Load(fmt::format("B Y B {} G / {} {} Y G / {} {} {} B O", hit == UFO ? "su1" : "O",
                         hit == Blast ? "R" : "O", isBig ? "+ +" : "B O", corner, piece, isBig ? "+" : "Y"),
             fmt::format("goals: {} 50", goal));
        switch (hit) {
            case UFO: Play({3, 2}); break;
            case Punch: Use(ITEM_TYPE::PUNCH_GUN, {1, 0}); break;
            case DartAcross: Use(ITEM_TYPE::DART_HOR, {0, 0}); break;
            case DartDown: Use(ITEM_TYPE::DART_VER, {1, 2}); break;
            case Shuffle: Use(ITEM_TYPE::SHUFFLE, {0, 0}); break;
            // Blast, rocket and TNT all start from the corner.
            default: Play({0, 0});
        }
    }
};

TEST_P(EveryObstacle, CountsForItsGoalAndTheDisplayFollows) {
    // The columns follow the order of Hit. For oca the blast touches two of its cells and counts
    // 2, and the TNT goes off twice and counts 4. A red blast leaves oc1b5 and ojb5 alone because
    // their colour differs, while oc2 and odp need two hits and so go only to the TNT.
    const struct {
        const char* piece;
        const char* goal;
        std::array<int, HitCount> counted;
    } cases[]{
        {"oc1", "oc1", {1, 1, 1, 1, 1, 1, 1, 0}},     {"oc2", "oc1", {0, 0, 1, 0, 0, 0, 0, 0}},
        {"oc1b1", "oc1b1", {1, 1, 1, 1, 1, 1, 1, 0}}, {"oc1b5", "oc1b1", {0, 1, 1, 0, 1, 1, 1, 0}},
        {"[oc1]", "oc1", {0, 0, 1, 0, 0, 0, 0, 0}},   {"os", "os", {1, 1, 1, 1, 1, 1, 1, 0}},
        {"ojb1", "ojb1", {1, 1, 1, 1, 1, 1, 1, 0}},   {"ojb5", "ojb1", {0, 1, 1, 0, 1, 1, 1, 0}},
        {"opc1", "opc1", {1, 1, 1, 1, 1, 1, 1, 0}},   {"opc2", "opc1", {0, 0, 1, 0, 0, 0, 0, 0}},
        {"opu", "opu", {0, 1, 1, 0, 1, 1, 1, 0}},     {"opu2", "opu", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"odp", "odp", {0, 0, 1, 0, 0, 0, 0, 0}},     {"ot", "ot", {1, 1, 2, 1, 1, 1, 1, 0}},
        {"oca", "oca", {2, 2, 4, 1, 1, 2, 2, 0}},     {"ojl", "ojl", {1, 1, 1, 1, 1, 1, 1, 0}},
        {"bd1", "bd1", {0, 0, 0, 0, 0, 0, 0, 0}},     {"bd2", "bd1", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // All cases run inside one test and each uses at most one item, so one of every item per case
    // is enough.
    for (ITEM_TYPE item : ALL_ITEMS)
        DataManager::MyInfo().SetItemCount(static_cast<int>(item), std::ssize(cases));
    for (const auto& [piece, goal, counted] : cases) {
        SCOPED_TRACE(piece);
        Strike(piece, goal);
        EXPECT_EQ(Collected(0), counted[GetParam()]);
        // The shown number follows the count with a delay, so it is read only after a wait.
        if (Collected(0) > 0) Wait(0.8);
        // For example, four cans taken by a TNT must leave 46 on display.
        EXPECT_EQ(ShownGoal(0), std::to_string(50 - counted[GetParam()]));
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, EveryObstacle,
                         ::testing::Values(Blast, Rocket, TNT, UFO, Punch, DartAcross, DartDown, Shuffle),
                         [](const auto& hit) { return HIT_NAMES[hit.param]; });

// The dart clears the whole middle row. Five obstacles drop into the gap and new pieces fill in
// above them, but the oc and ot pieces stay, so the tiles beneath them remain empty.
TEST_F(Obstacles, SomeFallAndTheRestHoldUpTheirColumns) {
    Load("os ojb5 opc3 opu odp oc3 ot / R R R R R R R / G G B Y B Y B");
    Use(ITEM_TYPE::DART_HOR, {0, 1});
    EXPECT_EQ(Rows(), "V V V V V oc1 ot / os ojb5 opc1 opu odp _ _ / G G B Y B Y B");
}

// The three refused taps are on a lone R, the dome and a part of oca. If any of them had left a
// hit on a neighbour, the first real blast would take more than one layer of chocolate or more
// than two cans.
TEST_F(Obstacles, ARefusedTapLeavesNoTrace) {
    Load("G G oc3 Y Y / + + R odp B / oca + B O B", "goals: oca 9, odp 1");
    Play({2, 1});
    Play({3, 1});
    Play({1, 1});
    EXPECT_EQ(State().GetMoveCount(), 20);
    Play({0, 2});
    EXPECT_EQ(Collected(0), 2);
    EXPECT_EQ(Picture({2, 2}), "chocolate-2");
    Play({4, 0});
    // One hit opens the dome, and it takes another to collect it.
    EXPECT_TRUE(IsDomeOpen({3, 1}));
}

TEST_F(Obstacles, ChocolateLosesOneLayerAPassAndShowsEach) {
    Load("oc3b4 B R R Y G G", "goals: oc1b1 5");
    // All three hits are stored before any pass runs, which shows that the limit of one layer lies
    // in the pass and not in the hit.
    for (int hit = 0; hit < 3; ++hit) Board().GetBlock({0, 0})->TryCollectObstacle(BLOCK_COLOR_TYPE::NONE);
    for (const char* picture : {"chocolate-green-2", "chocolate-green-1"}) {
        Board().PangBlocks(false);
        EXPECT_EQ(Picture({0, 0}), picture);
    }
    Board().PangBlocks(false);
    Rest();
    EXPECT_EQ(Collected(0), 1);
    // The sound plays once for each layer, including the last.
    EXPECT_EQ(CountPlayed(SoundCommon::INGAME_OBSTACLE_CHOCOLATE), 3);
}

// Both pieces take two hits before a single pass. The dome spends both, one to open and one to go,
// while the popcorn drops only from 3 to 2.
TEST_F(Obstacles, TwoHitsInAWaveTakeADomeButOneLayerOfPopcorn) {
    Load("odp opc3 B G G", "goals: odp 5");
    for (Coordi cell : {Coordi{0, 0}, {0, 0}, {1, 0}, {1, 0}})
        Board().GetBlock(cell)->TryCollectObstacle(BLOCK_COLOR_TYPE::NONE);
    Board().PangBlocks(false);
    EXPECT_EQ(Collected(0), 1);
    EXPECT_EQ(Picture({1, 0}), "popcorn-2");
}

TEST_F(Obstacles, ADomeClosesAfterAMoveThatMissesItButNotAfterAnItem) {
    Load("odp R R B G G", "goals: odp 5");
    Play({1, 0});
    // An item is not a move, so the dome that the first blast opened stays open. The two punches
    // also replace both G with new pieces, which then form the pair for the move that misses the
    // dome.
    Use(ITEM_TYPE::PUNCH_GUN, {4, 0});
    EXPECT_TRUE(IsDomeOpen({0, 0}));
    Use(ITEM_TYPE::PUNCH_GUN, {5, 0});
    Play({4, 0});
    EXPECT_FALSE(IsDomeOpen({0, 0}));
    Play({1, 0});
    // The dome had closed, so this blast only opens it again.
    EXPECT_EQ(Collected(0), 0);
    Play({1, 0});
    EXPECT_EQ(Collected(0), 1);
}

TEST_F(Obstacles, PiecesThatFallInAfterOthersWentAreWhole) {
    Load("odp R R", "goals: odp 5 / queue 0: odp odp");
    for (int move = 1; move <= 4; ++move) {
        Play({1, 0});
        // A dome takes two blasts, so the counts run 0, 1, 1, 2. If a new dome arrived already
        // open, the third move would collect it and the count would be too high.
        EXPECT_EQ(Collected(0), move / 2);
    }
    Load("bd1 B / R R", "goals: bd1 5 / queue 0: V bd1");
    Play({0, 0});
    // The first bd1 leaves from the bottom, then V and the next bd1 from the queue fall into
    // column 0 in that order.
    EXPECT_EQ(Rows(), "bd1 V / V B");  // Play has checked that it is drawn.
}

// Each move clears two cells beside the showcase and takes two cans. Four moves make 8, and the
// fifth hits twice with one can left, so the count stops at 9 and not 10.
TEST_F(Obstacles, TheShowcaseGoesWithItsNinthCanAndSpareHitsAreLost) {
    Load("+ + R / oca + R", "goals: oca 20");
    for (int move = 0; move < 5; ++move) Play({2, 0});
    EXPECT_EQ(Collected(0), 9);
    EXPECT_EQ(Rows(), "V V V / V V V");
    EXPECT_EQ(CountPlayed(SoundCommon::INGAME_OBSTACLE_CAN_SHOWCASE), 1);
}

TEST_F(Obstacles, TheShowcaseLosesItsTopCansFirstAndShakesTheRest) {
    Load("R R R / + + R / oca + B", "goals: oca 9");
    const Ref<Object> showcase = Board().GetBlock({0, 0})->Self();
    // Four reds go, and three of them touch the showcase: two from above and one from the right. A
    // tap and a short wait are used instead of Play so that the clips are still running.
    Tap({2, 1});
    Wait(0.3);
    EXPECT_EQ(Collected(0), 3);
    const std::string_view sides = "RLRLLRLRL";  // The way each can tips.
    for (int can = 0; can < 9; ++can) {
        // Cans 6 to 8 are the three that drop, and 0 to 5 only shake.
        EXPECT_EQ(showcase->Find(fmt::format("Can{}", can))->Get<Animator>()->CurrentClip(),
                  fmt::format("{}{}", can < 6 ? "CanShake" : "CanDrop", sides[can]));
    }
}

// The pumpkin loses one step per blast, however many of its four cells the blast covers, so two
// blasts take it from 3 to 1.
TEST_F(Obstacles, ATNTDamagesABigPumpkinOnceForEachOfItsBlasts) {
    Load("G + + B G / st opu2 + Y G", "goals: opu 5");
    Play({0, 0});
    EXPECT_EQ(Picture({1, 0}), "pumpkin-big-1");
    EXPECT_EQ(Collected(0), 0);
}

// The rocket and the dart each cross two of its cells, yet each counts as one hit. The piece
// therefore needs exactly the three sources used here.
TEST_F(Obstacles, ABigPumpkinTakesOneHitFromEachSource) {
    Load("G + + B G / srh opu2 + Y G", "goals: opu 5");
    Play({0, 0});
    EXPECT_EQ(Picture({1, 0}), "pumpkin-big-2");
    Use(ITEM_TYPE::PUNCH_GUN, {2, 1});
    EXPECT_EQ(Picture({1, 0}), "pumpkin-big-1");
    Use(ITEM_TYPE::DART_VER, {2, 0});
    EXPECT_EQ(Collected(0), 1);
    // Neither a part nor an empty tile may be left behind, so all four cells have been filled
    // again.
    EXPECT_EQ(Rows().find_first_of("+_"), std::string::npos);
}

TEST_F(Obstacles, ATapOnAnyCellOfABigPieceSwingsTheWholeOfItAndCostsNothing) {
    for (const char* piece : {"oca", "opu2", "bd2"}) {
        for (Coordi part : PART_OFFSETS) {
            SCOPED_TRACE(fmt::format("{} at ({}, {})", piece, part.col, part.row));
            Load(fmt::format("+ + R / {} + R / G B Y", piece));
            Tap(Coordi{0, 1} + part);
            Wait(0.05);
            // Whichever cell is tapped, the base's object is the one that turns; the other three
            // parts must keep a rotation of 0.
            EXPECT_NE(Board().GetBlock({0, 1})->Self().rotation, 0);
            for (Coordi other : {Coordi{0, 2}, {1, 1}, {1, 2}})
                EXPECT_EQ(Board().GetBlock(other)->Self().rotation, 0);
            Wait(1);
            EXPECT_EQ(Board().GetBlock({0, 1})->Self().rotation, 0);
            EXPECT_EQ(State().GetMoveCount(), 20);
        }
    }
}

TEST_F(Obstacles, AJamOfNoColourInParticularTakesOneAndLooksIt) {
    Load("R R R / G B Y");
    std::set<BLOCK_COLOR_TYPE> seen;
    // Sixty draws give each colour ample chance to appear, which the size of the set then checks.
    for (int draw = 0; draw < 60; ++draw) {
        const Ref<BlockBase> jam = Board().SpawnBlock({"SaltJamBlock", BLOCK_COLOR_TYPE::RANDOM, 1}, {});
        const BLOCK_COLOR_TYPE color = jam->GetColor();
        ASSERT_TRUE(IsRealColor(color));
        // The jam types share their numbers with the colours, so the two enums must stay in step.
        EXPECT_EQ(static_cast<int>(jam->GetObstacle()), static_cast<int>(color));
        EXPECT_EQ(jam->GetIdleSprite()->sprite.Name(),
                  Images().SaltJamBlock.at(static_cast<int>(color)).Name());
        seen.insert(color);
        jam->Despawn();
    }
    EXPECT_EQ(seen.size(), COLOR_COUNT);
}

TEST_F(Obstacles, AToasterHoldsTapsAndRefusesHitsWhileItWorks) {
    Load("ot R R", "goals: ot 5");
    Tap({1, 0});
    // The toaster already took a hit from the blast, so a second one is turned down until it has
    // finished.
    EXPECT_FALSE(Board().GetBlock({0, 0})->TryCollectObstacle(BLOCK_COLOR_TYPE::NONE));
    EXPECT_EQ(ShownGoal(0), "5");
    EXPECT_NEAR(AwaitInput(), 0.81, 0.05);

    // From here on a hit counts within the pass itself: the total goes from 1 to 2 at once,
    // without a second toast sound.
    State().ShowRemainMoveEffect();
    Board().GetBlock({0, 0})->TryCollectObstacle(BLOCK_COLOR_TYPE::NONE);
    Board().PangBlocks(false);
    EXPECT_EQ(Collected(0), 2);
    EXPECT_EQ(CountPlayed(SoundCommon::INGAME_OBSTACLE_TOAST), 1);
}

TEST_F(Obstacles, AToastLowersTheShownGoalWhenItLandsAndNoEarlier) {
    constexpr double Toasting = 0.81;
    constexpr double Flight = 0.7;
    constexpr double Frame = 1.0 / 60;
    constexpr int Patience = 300;
    Load("ot R R", "goals: ot 5");
    Tap({1, 0});
    std::optional<double> popped;
    // Patience caps the loop at 300 frames, 5 seconds at 60 a second, in case the goal never
    // changes.
    for (int frame = 0; frame < Patience && ShownGoal(0) == "5"; ++frame) {
        // Checked before each step, so the time is still that of the frame in which the sound was
        // played.
        if (!popped && CountPlayed(SoundCommon::INGAME_OBSTACLE_TOAST) > 0) popped = Time::Now();
        Driver().Step();
    }
    // Has to come before popped is read, which is empty if no sound was heard.
    ASSERT_TRUE(popped);
    EXPECT_EQ(ShownGoal(0), "4");
    // Each of the two waits ends in the first frame after it is due.
    EXPECT_GE(Time::Now() - *popped, Toasting + Flight - 1e-6);
    EXPECT_LE(Time::Now() - *popped, Toasting + Flight + 2 * Frame);
}

// What counts is whether any tile lies further down the column. In the first case only a gap is
// below, so the piece is collected; in the second a Y lies beyond the gap, so it is not. The iced
// piece already stands on the lowest tile and goes once its ice is broken. For bd2 the left column
// is enough, even with a G under its right half.
TEST_F(Obstacles, BringDownPiecesAreCollectedOnTheLowestTile) {
    const struct {
        const char* rows;
        Coordi tap;
        int collected;
    } cases[]{
        {"bd1 B / R R / . G", {0, 1}, 1},
        {"bd1 B / R R / . G / Y O", {0, 2}, 0},
        {"[bd1] R R", {1, 0}, 1},
        {"bd1 / bd1 / R / R", {0, 0}, 2},
        {"+ + / bd2 + / R R / . G", {0, 1}, 1},
        {"+ + / bd2 + / R B / R B", {0, 0}, 0},
    };
    for (const auto& [rows, tap, collected] : cases) {
        SCOPED_TRACE(rows);
        Load(rows, "goals: bd1 5");
        Play(tap);
        Wait(1);
        EXPECT_EQ(Collected(0), collected);
        EXPECT_EQ(ShownGoal(0), std::to_string(5 - collected));
    }
}

TEST_F(Obstacles, ABringDownPieceThatFallsOneRowSetsOffLateAndOnlyTeeters) {
    for (const int rows : {1, 4}) {
        SCOPED_TRACE(fmt::format("{} rows", rows));
        // A G at the bottom of column 0 keeps the piece off the lowest tile, so it lands without
        // being collected and can still be examined.
        Load(rows == 1 ? "bd1 Y / R R / G B" : "bd1 Y / R B / R B / R G / R G / G B");
        const Coordi top{0, rows + 1};
        const Ref<BlockBase> piece = Board().GetBlock(top);
        const Ref<Animator> body = piece->Self().GetInChildren<Animator>();
        const float start = piece->Self().position.y;
        Tap({0, 1});

        std::optional<double> dropped;
        std::optional<double> moved;
        bool fell = false;
        // Runs until the piece has moved and landed again, or for 2 seconds at most.
        for (const double end = Time::Now() + 2; Time::Now() < end && !(moved && !piece->IsFalling());) {
            Driver().Step();
            // The two times differ when the piece is released but has not yet changed its height.
            // A drop of one row holds it for about 0.1 s, and a drop of four rows does not.
            if (!dropped && piece->IsFalling()) dropped = Time::Now();
            if (!moved && piece->Self().position.y != start) moved = Time::Now();
            fell |= body->CurrentClip() == "Fall";
        }
        ASSERT_TRUE(dropped && moved);
        EXPECT_NEAR(*moved - *dropped, rows == 1 ? 0.1 : 0, 0.04);  // A step or two of physics.
        Rest();
        EXPECT_EQ(fell, rows > 1);
        EXPECT_EQ(Board().GetBlock(top + Coordi{0, -rows}), piece);
    }
}

// Ice protects a block from being taken and also stops a jelly from spreading. In the last case
// the blast removes a jelly, and after such a move none grows.
TEST_F(Obstacles, JellyPrefersEmptyTilesThenBlocksThenSpecials) {
    const std::pair<const char*, const char*> cases[]{
        {"ojl B st . R R / _ . . . . .", "ojl B st . V V / ojl . . . . ."},
        {"B ojl st . R R", "ojl ojl st . V V"},
        {"[B] ojl st . R R", "[B] ojl ojl . V V"},
        {"os ojl . B R R", "os ojl . B V V"},
        {"B [ojl] Y . R R", "B [ojl] Y . V V"},
        {"B ojl . ojl R R", "B ojl . V V V"},
    };
    for (const auto& [before, after] : cases) {
        const std::string_view rows = before;
        // In these rows the letter j occurs only in ojl, so this counts the jellies at the start.
        Load(before, fmt::format("goals: ojl {}", std::ranges::count(rows, 'j')));
        // The number of slashes is the index of the top row, where the pair R R stands.
        Play({4, static_cast<int>(std::ranges::count(rows, '/'))});
        EXPECT_EQ(Rows(), after);
        // The goal grows with the jelly: one that spreads once shows 2, not 1.
        EXPECT_EQ(ShownGoal(0), std::to_string(Board().GetJellyCount())) << before;
    }
}

TEST_F(Obstacles, JellyThatWaitsForAFallSparesAGoalPieceAndTakesAnEmptyTile) {
    for (const bool emptied : {false, true}) {
        Load("bd1 . / B ojl / R . / R . / G .", "goals: ojl 1, bd1 1 / queue 0: Y O");
        Tap({0, 1});  // The jelly chooses the Y that is falling to its side.
        ASSERT_TRUE(Board().IsJellyIncreaseFX());
        Board().PopBlock({0, 3})->Despawn();
        // Puts the bring-down piece where the Y was due, so the jelly finds a goal piece in its
        // chosen cell. Otherwise that cell is left empty.
        if (!emptied) Board().SetNewBlock({0, 3}, Board().PopBlock({0, 2}));
        Rest();
        EXPECT_EQ(Board().GetJellyCount(), emptied ? 2 : 1);
        EXPECT_EQ(Board().GetBlock({0, emptied ? 2 : 3})->GetObstacle(), OBSTACLE_BLOCK_TYPE::BRING_DOWN);
    }
}

// Winning and losing are both fine; only a locked board fails. The same seed goes to the board and
// to the bot, so that a failing run can be repeated.
TEST_F(Obstacles, RandomTapsAmongThemAllNeverLockTheBoard) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Load(
            "? bd1 ? + + ? ojl ? ? / odp ? ? bd2 + ? ? st opc4 / ? sur os ? ? ojb1 ? opu ? / ? ? srr ? ? ? ? "
            "? ? / "
            "ot ? ? ? ? oc5 [oc1] + + / + + ? ? st oc3b1 ? opu2 + / oca + ? ? ? ? ? ? ?",
            "goals: bd1 2, oca 9, odp 3, ot 9 / refill: R, Y, B, odp 1, srr 1", seed);
        EXPECT_NE(drive::Bot(Driver(), seed).PlayRandomly(), drive::Outcome::Locked);
    }
}

}  // namespace
}  // namespace solvanta::test
