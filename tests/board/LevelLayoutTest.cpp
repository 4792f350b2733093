/*
 * Follows a level from its written notation to the parsed board. Compile passes the text through
 * CompileLevel and JSON into a LevelData, whose strings LevelLayout::Parse then reads. The refusal
 * tests start from a small valid level, spoil one string or the board rows, and look for a phrase
 * in the message. The goal reader and the line numbers in notation errors are checked apart from
 * that path.
 */
#include "board/map/DataParsingManager.h"
#include "board/map/LevelLayout.h"

#include <gmock/gmock.h>

#include "data/levels/LevelData.h"
#include "levels/LevelSource.h"
#include "platform/RecordJson.h"

namespace solvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The level number 7 turns up again in refusals, as "Level 7:".
LevelData Compile(const std::string& source) {
    return platform::FromJsonText<LevelData>(CompileLevel(7, source)).value();
}

LevelData WithBoard(const std::string& rows) {
    return Compile("moves: 5\ngoals: R 3\n" + rows);
}

// No expected message contains "accepted", so a level that parses by mistake fails the comparison.
// An exception of another type is not caught and fails the test.
std::string Refusal(const LevelData& level) {
    try {
        LevelLayout::Parse(level);
    } catch (const InvalidLevel& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelLayout, ReadsWhatTheNotationWrote) {
    const LevelLayout layout = LevelLayout::Parse(Compile(R"(
        moves: 5
        goals: R 30, os 12
        refill: R 50, O 30
        refill 1: B
        queue 2: R st
        .  +    +  [G]
        .  oca  +  (_)   # A comment.
    )"));

    EXPECT_EQ(layout.goalNum, 2);
    EXPECT_EQ(layout.goals[1].code, "os");
    EXPECT_EQ(layout.goals[1].count, 12);
    // Rates are running totals: 50 for R, then 50 + 30 = 80 for O. Column 8 has no refill line of
    // its own and takes the general one.
    EXPECT_EQ(layout.dropRates[8].back().number, 80);
    // A column's own refill line replaces the general list instead of adding to it.
    EXPECT_EQ(layout.dropRates[1].size(), 1u);
    EXPECT_THAT(layout.dropBlocks[2], ElementsAre("b1", "st"));
    EXPECT_FALSE(layout.At({0, 0}).hasTile);
    // The last written row is row 0, so oca has its base at (1, 0), and the + cells around it
    // receive the codes of its other parts.
    EXPECT_EQ(layout.At({1, 1}).block, "ocalt");
    EXPECT_EQ(layout.At({2, 0}).block, "ocarb");
    EXPECT_EQ(layout.At({3, 1}).cover, "oic");
    EXPECT_EQ(layout.At({3, 0}).block, "");
    EXPECT_EQ(layout.At({3, 0}).cover, "obu");
    // Column 0 has no tile in either row, so the bounds start at column 1.
    EXPECT_EQ(layout.min, (Coordi{1, 0}));
    EXPECT_EQ(layout.max, (Coordi{3, 1}));
}

// A closing slash is what makes an item count. Without one, os_12 is kept in goals but left out of
// goalNum, and the single entry of column 0 is dropped from both drop lists. In column 1 of
// drop_rate, "_5" has no code and "b2_" no number, which leaves one rate.
TEST(LevelLayout, SeparatorsDecideWhatCounts) {
    LevelData level = WithBoard("R R");
    level.goal_data = "b1_30/os_12";
    level.drop_rate = "b1_100|b1_100/_5/b2_/";
    level.drop_block_data = "b1_b2/b3";
    level.block_cover_data = "7/0_0_obu/";
    const LevelLayout layout = LevelLayout::Parse(level);

    EXPECT_EQ(layout.goalNum, 1);
    EXPECT_EQ(layout.goals.size(), 2u);
    EXPECT_TRUE(layout.dropRates[0].empty());
    EXPECT_EQ(layout.dropRates[1].size(), 1u);
    EXPECT_TRUE(layout.dropBlocks[0].empty());
    EXPECT_THAT(layout.dropBlocks[1], ElementsAre("b2", "b3"));
}

TEST(LevelLayout, RefusesBadStringsAndNamesTheItem) {
    struct Case {
        std::string LevelData::*field;
        std::string text;
        std::string message;
    };
    // Two rates of 2000000000 each fit a 32-bit int but their sum does not, so the second item is
    // the one named. Nine separators in a row open a tenth column, one more than the board has.
    const Case cases[]{
        {&LevelData::goal_data, "", "no goal"},
        {&LevelData::goal_data, "b1_5", "no goal"},
        {&LevelData::goal_data, "b1_1/b2_1/b3_1/b4_1/b5_1/", "more than four"},
        {&LevelData::goal_data, "b1_1/b2_1/b3_1/b4_1/b5_1", "more than four"},
        {&LevelData::goal_data, "b7_5/", "Level 7: goal_data 'b7_5': unknown code"},
        {&LevelData::goal_data, "b1_x/", "'x' is not a number"},
        {&LevelData::goal_data, "b1_40000/", "'40000' is not a number"},
        {&LevelData::goal_data, "os_1/os_2/", "'os_2': named twice"},
        {&LevelData::drop_rate, "zz_1/", "'zz': unknown code"},
        {&LevelData::drop_rate, "b1_-1/", "'-1' is not a number"},
        {&LevelData::drop_rate, "b1_2000000000/b2_2000000000/", "'b2_2000000000'"},
        {&LevelData::drop_rate, "oca_1/", "cannot fall in"},
        {&LevelData::drop_rate, "|||||||||b1_1/", "more than nine"},
        {&LevelData::drop_block_data, "b1/b2/", "'': unknown code"},
        {&LevelData::drop_block_data, "b1/bd2lt", "cannot fall in"},
        {&LevelData::drop_block_data, "_________b1/b1", "more than nine"},
        {&LevelData::block_data, "b1/b1", "not 81"},
        {&LevelData::block_cover_data, "0_0", "no cover code"},
        {&LevelData::block_cover_data, "9_0_oic", "'9' is not a number"},
        {&LevelData::block_cover_data, "5_5_oic", "no tile"},
        {&LevelData::block_cover_data, "0_0_b1", "not a cover"},
    };
    // Each case spoils a fresh level, so one bad string cannot hide behind another.
    for (const Case& test : cases) {
        LevelData level = WithBoard("R R");
        level.*test.field = test.text;
        EXPECT_THAT(Refusal(level), HasSubstr(test.message)) << test.text;
    }
}

// In the last case oca stands on (0, 1) and opu2 on (1, 0), and both claim (1, 1). In the bd2 case
// the piece starts in column 8 and would need column 9.
TEST(LevelLayout, RefusesBadBoards) {
    const std::pair<std::string, std::string> cases[]{
        {". .", "no tiles"},
        {"R b9", "'b9': unknown code"},
        {"R oic", "not a block"},
        {"R ocart", "(1, 0) has no base"},
        {"R R R R R R R R bd2", "off the board"},
        {"oca opu2", "overlaps"},
        {"oca R\nR opu2", "overlaps"},
    };
    for (const auto& [rows, message] : cases)
        EXPECT_THAT(Refusal(WithBoard(rows)), HasSubstr(message)) << rows;
}

TEST(DataParsingManager, ReadsTheGoalsThatHaveACount) {
    using Color = BLOCK_COLOR_TYPE;
    using Obstacle = OBSTACLE_BLOCK_TYPE;
    // The defaulted comparison lets whole lists of goals be compared at once.
    struct Goal {
        std::string code;
        Color color;
        Obstacle obstacle;
        int count;
        bool operator==(const Goal&) const = default;
    };
    const auto read = [](std::string_view text) {
        std::vector<Goal> goals;
        for (const CollectObject& goal : DataParsingManager::ConvertCollectObjectString(text)) {
            EXPECT_EQ(goal.collectObjectType.specialType, SPECIAL_BLOCK_TYPE::NONE) << goal.code;
            goals.push_back({goal.code, goal.collectObjectType.colorType, goal.collectObjectType.obstacleType,
                             goal.collectCount});
        }
        return goals;
    };
    EXPECT_EQ(read("b1_20/oca_5/"), (std::vector<Goal>{{"b1", Color::RED, Obstacle::NONE, 20},
                                                       {"oca", Color::NONE, Obstacle::CAN, 5}}));
    // Here the last goal is read even without a closing slash, and the part after the second
    // underscore is ignored.
    EXPECT_EQ(read("ojb3_7_x"), (std::vector<Goal>{{"ojb3", Color::YELLOW, Obstacle::JAM_YELLOW, 7}}));
    EXPECT_EQ(read("b2/os_3"), (std::vector<Goal>{{"os", Color::NONE, Obstacle::SALT, 3}}));
    EXPECT_TRUE(read("").empty());
}

TEST(LevelSource, NamesTheLineOfAMistake) {
    for (const char* line : {"R R R", "colour: 3", "queue 1: R", "refill 9: R", "goals: R", "R/ R"}) {
        EXPECT_THAT([&] { CompileLevel(1, std::string("moves: 5\nR R\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 3")))
            << line;
    }
}

}  // namespace
}  // namespace solvanta
