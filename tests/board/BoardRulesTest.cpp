/*
 * Plays small boards written as text and compares what comes to rest with rows written the same
 * way. Rows run from the top down, so the last one is row 0 and {0, 0} is the bottom left tile. A
 * dot is a hole in the board and an underscore an empty tile. Most tests load a board, act on it,
 * let it settle and then read it; some step in while blocks still move. The falls and the random
 * games are repeated at several frame rates.
 */
#include "board/GAME_STATIC_VARS.h"
#include "board/effects/FxOneTryBooster.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "drive/level/Bot.h"
#include "drive/level/Levels.h"
#include "level/match/IngameMatchManager.h"
#include "support/BoardTest.h"

namespace solvanta::test {
namespace {

class BoardRules : public BoardTest {
protected:
    static int Count(SPECIAL_BLOCK_TYPE special) {
        return std::ranges::count(Board().GetBlocks(), special,
                                  [](const Ref<BlockBase>& block) { return block->GetSpecial(); });
    }
};

TEST_F(BoardRules, TheTilesAreCentredAndRandomColoursAreAllowedOnes) {
    Load("* * * . ? ? / * * * . ? sur", "refill: O, B 0");
    // Six columns and two rows put the first tile 2.5 cells left of the middle and 0.5 below it.
    EXPECT_EQ(CellPosition({0, 0}), Vec2(-2.5f, -0.5f) * CELL_PIXELS);
    // The six starred tiles share one colour, and the holes in column 3 cut them off from the
    // others.
    EXPECT_EQ(Match().GetMatchCount({0, 0}, Board().GetBlock({0, 0})->GetColor(), -2), 6);
    for (const Ref<BlockBase>& block : Board().GetBlocks()) {
        EXPECT_TRUE(block->GetColor() == BLOCK_COLOR_TYPE::ORANGE ||
                    block->GetColor() == BLOCK_COLOR_TYPE::BLUE);
    }
}

TEST_F(BoardRules, Gravity) {
    struct Case {
        std::string rows, settings, after;
    };
    // In each case the tap clears the R tiles. In the first, the left G drops from row 2 past the
    // hole to row 0, and V fills the top. In the last, the srh already on the board turns to srv,
    // while the queued one stays as it came; only one tile is free in that column, so the queued B
    // is not drawn.
    const Case cases[]{
        {"G G / . B / R R", "", "V V / . G / G B"},                              // Past a hole in the board.
        {"G B / _ _ / R R", "", "V V / V V / G B"},                              // Into empty tiles.
        {"G B / _ Y / [B] G / Y B / R R", "", "V V / G B / [B] Y / _ G / Y B"},  // Ice pins its column.
        {"R V / R V / R V", "queue 0: G st", "V V / st V / G V"},                // The queue comes first.
        {"srh Y / R R", "queue 1: srh B", "V srh / srv Y"},  // A rocket that falls in rests a turn.
    };
    for (const Case& test : cases) {
        Load(test.rows, test.settings);
        Play({0, 0});
        EXPECT_EQ(Rows(), test.after) << test.rows;
    }
}

TEST(RefillSupply, StopsAGoalObstacleWhenItsAllowanceIsUsedUp) {
    using enum RefillSupply::Allowance;
    RefillSupply supply(
        LevelLayout::Parse(drive::LevelFromSource("moves: 1 \n goals: ojb1 3 \n refill 0: R, ojb2 1000 \n "
                                                  "refill 1: ojb5 \n refill 2: G 0 \n R R R R")));
    Random random(1);
    // The obstacle goals share one allowance of 3. Taking one for ojb4 leaves two, which are the
    // two ojb2 drawn below; the other 48 draws fall back to R, code b1.
    EXPECT_TRUE(supply.TryDecreaseDropableGoalCount("ojb4"));

    std::map<std::string, int> drawn;
    for (int i = 0; i < 50; ++i) ++drawn[supply.NextCode(0, Respect, random)];
    EXPECT_EQ(drawn, (std::map<std::string, int>{{"b1", 48}, {"ojb2", 2}}));
    EXPECT_EQ(supply.NextCode(1, Ignore, random), "ojb5");
    // Nothing can be drawn in these columns: the first has only an obstacle that is used up, the
    // second a weight of 0, the third no refill. Each answers with rand.
    for (int column : {1, 2, 3}) EXPECT_EQ(supply.NextCode(column, Respect, random), "rand");
}

TEST_F(BoardRules, WhereATwoByTwoPieceComesToRest) {
    // The piece starts with its lower left corner in row 3. It may pass a hole but can rest only
    // where all four of its tiles exist and are free. With a hole in row 1, both row 0 and row 1
    // would cover it, so the piece stops at row 2.
    const std::pair<std::string, int> cases[]{
        {"_ _ / _ _ / _ _", 0}, {"_ _ / R _ / _ _", 2}, {". _ / _ _ / _ _", 0},
        {"_ _ / . _ / _ _", 2}, {". . / _ _ / . _", 3}, {". . / . . / _ .", 3},
    };
    for (const auto& [below, row] : cases) {
        Load("V V / V V / " + below);
        EXPECT_EQ(Board().GetDestinationYBringDown2x2({0, 3}), row) << below;
    }
}

TEST_F(BoardRules, ABoardWithoutAMoveIsShuffled) {
    Load("R G R G / G R G R");
    EXPECT_EQ(Rows(), "R G R G / G R G R");
    Drive("expect ShuffleBanner");
    Wait(1);
    Rest();
    EXPECT_NE(Rows(), "R G R G / G R G R");
    // Shuffling moves the blocks and does not recolour them, so there are still four of each. It
    // costs no move either.
    EXPECT_EQ(std::ranges::count(Rows(), 'R'), 4);
    EXPECT_EQ(State().GetMoveCount(), 20);
}

TEST_F(BoardRules, BlocksThatAllDifferGetAPair) {
    Load("R G B");
    // No order of three different colours makes a pair, so B is first recoloured to R. The shuffle
    // then has to bring the two R together, which leaves only the two orders below.
    EXPECT_EQ(Rows(), "R G R");
    Wait(1);
    Rest();
    EXPECT_TRUE(Rows() == "R R G" || Rows() == "G R R") << Rows();
}

TEST_F(BoardRules, ABlockThatFallsDuringItsShuffleFlightEndsOnItsTile) {
    Load("R R R R / R R R R / R R R R / R R R R");
    Arm(ITEM_TYPE::SHUFFLE);
    Tap({0, 0});
    EXPECT_NEAR(AwaitInput(), 0.3, 0.02);
    // Input is back after about 0.3 seconds. Removing the bottom block now makes those above it
    // fall while their shuffle flight is still under way.
    Board().GetBlock({0, 0})->SetBlockState(BLOCK_STATE_TYPE::PANG);
    Board().PangBlocks(false);
    Wait(1);
    Rest();
    EXPECT_EQ(State().GetMoveCount(), 20);
}

TEST_F(BoardRules, AFallingBlockThatIsReplacedLeavesNoPictureBehind) {
    Load("G B / R R");
    Tap({0, 0});
    // The tile already belongs to the G that is falling towards it, before it has landed.
    const Ref<BlockBase> replaced = Board().GetBlock({0, 0});
    ASSERT_TRUE(replaced->IsFalling());
    Board().ChangeToRocket({0, 0}, ROCKET_LEVEL_VERTICAL);
    Wait(0.05);
    // A Ref turns false once its object is gone.
    EXPECT_FALSE(replaced);
}

TEST_F(BoardRules, BoostersTakeFreeBlocksAndTheRestWaitForAFall) {
    ZezuVirurGlobalDataStorage& chosen = *ZezuVirurGlobalDataStorage::Instance();
    chosen.AddBooster({BOOSTER_IID::TNT});
    chosen.AddTimeLimitBooster({BOOSTER_IID::TNT});
    chosen.AddPartyTimeBooster({BOOSTER_IID::WILD});
    chosen.AddBooster({BOOSTER_IID::ROCKET});
    // Three free blocks for four boosters: the two TNT and the UFO take them, and the rocket,
    // added last, waits as an icon.
    Load("R . . . R . . . R");
    EXPECT_EQ(Count(SPECIAL_BLOCK_TYPE::UFO), 1);
    EXPECT_EQ(Count(SPECIAL_BLOCK_TYPE::TNT), 2);
    EXPECT_EQ(FindAllOfType<FxOneTryBooster>().size(), 1u);
    EXPECT_FALSE(chosen.HasNormalBooster());

    // Of the three tiles only one is not TNT. If that is the first, the middle one must be TNT.
    const Coordi tnt =
        Board().GetBlock({0, 0})->GetSpecial() == SPECIAL_BLOCK_TYPE::TNT ? Coordi{0, 0} : Coordi{4, 0};
    Tap(tnt);
    AwaitInput();  // Held until the booster has landed.
    EXPECT_TRUE(Board().GetBlock(tnt)->IsRocket());
    EXPECT_TRUE(FindAllOfType<FxOneTryBooster>().empty());
    EXPECT_FALSE(Board().HasQueuedStartItem());
}

TEST_F(BoardRules, ABoosterThatFindsItsCellTakenWaitsAgain) {
    Load("st . [R]");
    Board().SetStartItem(1, 0, 0);
    Tap({0, 0});
    const Ref<FxOneTryBooster> icon = FindOfType<FxOneTryBooster>();
    // Once the icon has left its place in the queue it is on its way to the fallen block. Turning
    // that block into TNT takes its target away, and the iced R is no substitute, so the booster
    // goes back to waiting.
    Driver().WaitUntil([&] { return icon->Self().position != ItemQueuePosition(); }, "the flight");
    Board().ChangeToTNT({0, 0});
    AwaitInput();
    EXPECT_EQ(Rows(), "st . [R]");
    EXPECT_TRUE(Board().HasQueuedStartItem());
    EXPECT_EQ(FindOfType<FxOneTryBooster>()->Self().position, ItemQueuePosition());
}

// Counts, for each of its cells, the physics steps from the first in which the cell holds a falling block to
// the one in which that block has landed.
class LandingWatch : public Component {
public:
    // The parameter has been moved from by the time the second member is made, so the size is read
    // from the member. The order in which the two are declared matters for the same reason.
    explicit LandingWatch(std::vector<Coordi> cells) : cells(std::move(cells)), watched(this->cells.size()) {}

    // The steps that each landing took, once all have landed.
    std::optional<std::vector<int>> Landings() const {
        std::vector<int> steps;
        for (const Watched& cell : watched) {
            if (!cell.landedIn) return {};
            steps.push_back(*cell.landedIn);
        }
        return steps;
    }

    Routine Watch() {
        while (true) {
            co_await PhysicsStep();
            ++steps;
            for (size_t index = 0; index < cells.size(); ++index) Look(cells[index], watched[index]);
        }
    }

private:
    struct Watched {
        std::optional<int> fallingSince, landedIn;
    };

    void Look(Coordi cell, Watched& seen) const {
        const Ref<BlockBase> block = Board().GetBlock(cell);
        const bool falling = block && block->IsFalling();
        if (falling && !seen.fallingSince) seen.fallingSince = steps;
        // Both ends count: falling first seen in step 5 and landed in step 15 makes 11. Only the
        // first fall of a cell is kept.
        if (seen.fallingSince && !falling && !seen.landedIn) seen.landedIn = steps - *seen.fallingSince + 1;
    }

    std::vector<Coordi> cells;
    std::vector<Watched> watched;
    int steps = 0;
};

class Falls : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which runs before SetUp.
    Falls() { framesPerSecond = GetParam(); }
};

TEST_P(Falls, ANewBlockTakesEveryPhysicsStepFromTheFirst) {
    // Nine rows, so that a refill falls from row 11 to the top row, where three tiles are empty.
    const std::string board =
        "_ _ _ R R / G B G B G / B G B G B / G B G B G / B G B G B / G B G B G / B G B G B / G B G B G / "
        "B G B G B";
    const std::vector<Coordi> topLeft{{0, 8}, {1, 8}, {2, 8}};
    const struct {
        const char* name;
        std::string rows;
        std::optional<Coordi> tap;
        std::vector<Coordi> cells;
        int rowsAbove;  // Where blocks are placed, one a frame, when nothing is tapped.
        // The same count must come out at each frame rate. One row takes 11 steps and three rows
        // 18, not 33, since a fall gathers speed.
        int landsInStep;
    } cases[]{
        {"refilled during play", board, Coordi{3, 8}, {{3, 8}, {4, 8}}, 0, 18},
        {"moved a row during play", "Y B / G G", Coordi{0, 0}, {{0, 0}, {1, 0}}, 0, 11},
        {"placed a row above between frames", board, {}, topLeft, 1, 11},
        {"placed at row 11 between frames", board, {}, topLeft, 3, 18},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Load(test.rows);
        const Ref<LandingWatch> watch = Object::Create("watch")->Add<LandingWatch>(test.cells);
        // Started before anything moves, or the first falling steps would be missed and the counts
        // come out short.
        watch->StartRoutine(watch->Watch());
        if (test.tap) Tap(*test.tap);
        for (const Coordi cell : test.tap ? std::vector<Coordi>() : test.cells) {
            const Vec2 start = CellPosition(cell + Coordi{0, test.rowsAbove});
            Board().SetNewBlock(cell, Board().SpawnIncomingBlock(Board().GetMapCode("b1"), start));
            // One frame passes between blocks, so they start at different times. Each landing is
            // counted from its own start.
            Driver().Step();
        }
        Driver().WaitUntil([&] { return watch->Landings().has_value(); }, "the landings");
        EXPECT_EQ(watch->Landings(), std::vector<int>(test.cells.size(), test.landsInStep));
    }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Falls, testing::Values(20, 60, 144));

// The long form of this is `solvanta-levels play --random`.
class RandomTaps : public BoardTest, public testing::WithParamInterface<int> {
protected:
    RandomTaps() { framesPerSecond = GetParam(); }

    std::string PlayOut(int seed) {
        Load("? ? ? ? ? ? / ? (?) ? ? (?) ? / ? ? [?] . ? ? / ? ? ? ? [st] ? / ? * * * ? ? / . ? ? ? ? .",
             "moves: 8 / refill: R, G, B, srr 2, st 2, sur 1", seed);
        // Lost means that the bot got through all its moves; a board that locked would not reach
        // that end.
        EXPECT_EQ(drive::Bot(Driver(), seed).PlayRandomly(), drive::Outcome::Lost);
        Rest();
        return Rows();
    }
};

TEST_P(RandomTaps, NeverLockTheBoardAndRepeatWithTheirSeed) {
    const std::string first = PlayOut(GetParam());
    // Sets the fixture up afresh, so that the second game starts as the first did. The parameter
    // serves as both frame rate and seed.
    SetUp();
    EXPECT_EQ(PlayOut(GetParam()), first);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RandomTaps, testing::Values(20, 60, 144));

}  // namespace
}  // namespace solvanta::test
