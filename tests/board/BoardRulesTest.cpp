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
    EXPECT_EQ(CellPosition({0, 0}), Vec2(-2.5f, -0.5f) * CELL_PIXELS);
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
    EXPECT_TRUE(supply.TryDecreaseDropableGoalCount("ojb4"));

    std::map<std::string, int> drawn;
    for (int i = 0; i < 50; ++i) ++drawn[supply.NextCode(0, Respect, random)];
    EXPECT_EQ(drawn, (std::map<std::string, int>{{"b1", 48}, {"ojb2", 2}}));
    EXPECT_EQ(supply.NextCode(1, Ignore, random), "ojb5");
    for (int column : {1, 2, 3}) EXPECT_EQ(supply.NextCode(column, Respect, random), "rand");
}

TEST_F(BoardRules, WhereATwoByTwoPieceComesToRest) {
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
    EXPECT_EQ(std::ranges::count(Rows(), 'R'), 4);
    EXPECT_EQ(State().GetMoveCount(), 20);
}

TEST_F(BoardRules, BlocksThatAllDifferGetAPair) {
    Load("R G B");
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
    Board().GetBlock({0, 0})->SetBlockState(BLOCK_STATE_TYPE::PANG);
    Board().PangBlocks(false);
    Wait(1);
    Rest();
    EXPECT_EQ(State().GetMoveCount(), 20);
}

TEST_F(BoardRules, AFallingBlockThatIsReplacedLeavesNoPictureBehind) {
    Load("G B / R R");
    Tap({0, 0});
    const Ref<BlockBase> replaced = Board().GetBlock({0, 0});
    ASSERT_TRUE(replaced->IsFalling());
    Board().ChangeToRocket({0, 0}, ROCKET_LEVEL_VERTICAL);
    Wait(0.05);
    EXPECT_FALSE(replaced);
}

TEST_F(BoardRules, BoostersTakeFreeBlocksAndTheRestWaitForAFall) {
    ZezuVirurGlobalDataStorage& chosen = *ZezuVirurGlobalDataStorage::Instance();
    chosen.AddBooster({BOOSTER_IID::TNT});
    chosen.AddTimeLimitBooster({BOOSTER_IID::TNT});
    chosen.AddPartyTimeBooster({BOOSTER_IID::WILD});
    chosen.AddBooster({BOOSTER_IID::ROCKET});
    Load("R . . . R . . . R");
    EXPECT_EQ(Count(SPECIAL_BLOCK_TYPE::UFO), 1);
    EXPECT_EQ(Count(SPECIAL_BLOCK_TYPE::TNT), 2);
    EXPECT_EQ(FindAllOfType<FxOneTryBooster>().size(), 1u);
    EXPECT_FALSE(chosen.HasNormalBooster());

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
    Driver().WaitUntil([&] { return icon->Self().position != ItemQueuePosition(); }, "the flight");
    Board().ChangeToTNT({0, 0});
    AwaitInput();
    EXPECT_EQ(Rows(), "st . [R]");
    EXPECT_TRUE(Board().HasQueuedStartItem());
    EXPECT_EQ(FindOfType<FxOneTryBooster>()->Self().position, ItemQueuePosition());
}

// The long form of this is `solvanta-levels play --random`.
class RandomTaps : public BoardTest, public testing::WithParamInterface<int> {
protected:
    RandomTaps() { framesPerSecond = GetParam(); }

    std::string PlayOut(int seed) {
        Load("? ? ? ? ? ? / ? (?) ? ? (?) ? / ? ? [?] . ? ? / ? ? ? ? [st] ? / ? * * * ? ? / . ? ? ? ? .",
             "moves: 8 / refill: R, G, B, srr 2, st 2, sur 1", seed);
        EXPECT_EQ(drive::Bot(Driver(), seed).PlayRandomly(), drive::Outcome::Lost);
        Rest();
        return Rows();
    }
};

TEST_P(RandomTaps, NeverLockTheBoardAndRepeatWithTheirSeed) {
    const std::string first = PlayOut(GetParam());
    SetUp();
    EXPECT_EQ(PlayOut(GetParam()), first);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RandomTaps, testing::Values(20, 60, 144));

}  // namespace
}  // namespace solvanta::test
