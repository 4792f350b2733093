/*
 * Checks the rules a level's design has to meet to be winnable: enough pieces for each goal, free
 * ways down, sensible places for ice, room for boosters and limits for tutorials. Levels are
 * written as short text, compiled, and handed to FindDesignFlaws, whose messages are matched in
 * part. A list with exactly one match means that a level shows its own flaw and no other.
 */
#include "drive/level/DesignRules.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/levels/LevelData.h"
#include "drive/level/Levels.h"

namespace solvanta::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lines are separated by '/'. Nine free blocks lie on top of the rows, which are three cells wide.
LevelData Level(std::string source) {
    // The three added rows give the nine free blocks that boosters need, so that rule stays quiet
    // in the cases built on this helper.
    source = "moves: 5 / R G B / R G B / R G B / " + source;
    std::ranges::replace(source, '/', '\n');
    return LevelFromSource(source);
}

TEST(DesignRules, EachFlawIsNamed) {
    // Positions are column and row, with row 0 at the bottom. The amounts lie just beyond what the
    // level can supply: for os 3 there is one on the board and one in the queue, hence "only 2".
    // The goals for ojl fail at both 1 and 3, because two are on the board and the goal must
    // match.
    const std::pair<const char*, const char*> cases[]{
        {"goals: ojb3 1 / ojb3 R R", "none as 'ojb3'"},
        {"goals: ojl 1 / ojl ojl R", "starts with 2"},
        {"goals: ojl 3 / ojl ojl R", "starts with 2"},
        {"goals: ot 5 / [ot] R R", "ice at (0, 0)"},
        {"goals: R 5 / + [+] R / oca + R", "ice at (1, 1)"},
        {"goals: R 5 / R R [_]", "ice at (2, 0)"},
        {"goals: bd1 1, ot 1 / bd1 R R / . R R / ot R R", "(0, 2) has no way down"},
        {"goals: bd1 1 / R bd1 R / R . R", "(1, 1) has no way down"},
        {"goals: bd1 1 / + + R / bd2 + R / R . R", "(0, 1) has no way down"},
        {"goals: bd1 1, ot 1 / + + R / bd2 + R / R ot R", "(0, 1) has no way down"},
        {"goals: bd1 1, ot 1 / queue 1: R bd1 / R ot R", "column 1 have no way down"},
        {"goals: os 3 / queue 0: os R / os R R", "only 2"},
        {"goals: ojb1 2 / refill: R, ojb2 0 / ojb5 R R", "only 1"},
        {"goals: opc1 2 / refill 5: opc2 / opc4 R R", "only 1"},
        {"goals: oca 10 / + + R / oca + R", "only 9"},
        {"goals: oc1 2 / oc3 oc1b2 R", "only 1"},
        {"goals: opu 2 / + + R / opu2 + R", "only 1"},
        {"goals: obu 2 / (R) [R] R", "only 1"},
        {"goals: ot 2", "only 0"},
        {"goals: R 5 / ot R R", "no goal for its toast"},
    };
    for (const auto& [source, flaw] : cases) {
        EXPECT_THAT(FindDesignFlaws(Level(source)), ElementsAre(HasSubstr(flaw))) << source;
    }
}

TEST(DesignRules, WhatCanJustBeWonPasses) {
    // The near side of the same limits: ojl 2 with two on the board, or oca 9 where 10 was too
    // many. A refill entry with weight 1 supplies any amount, as for ojb1 30, whereas one with 0
    // adds nothing.
    for (const char* source : {
             "goals: R 99, srr 9",
             "goals: ojb1 30, opc1 2 / refill 2: R, ojb4 1 / queue 0: opc3 R / opc1 R R",
             "goals: ojl 2, ot 40 / ojl [ojl] ot",
             "goals: oca 9, oc1b1 1 / + + R / oca + oc2b3",
             "goals: bd1 2 / bd1 R R / . R R / oc5 [bd1] R",
             "goals: bd2 1 / + + R / bd2 + R / R R R / . R R",
         }) {
        EXPECT_THAT(FindDesignFlaws(Level(source)), IsEmpty()) << source;
    }
}

TEST(DesignRules, GoalsEndWithASeparator) {
    LevelData level = Level("goals: R 5, G 5");
    // Removes the closing '/' that the compiled text has after its last goal.
    level.goal_data.pop_back();
    EXPECT_THAT(FindDesignFlaws(level), ElementsAre(HasSubstr("do not end with '/'")));
}

TEST(DesignRules, BoostersNeedNineFreeBlocks) {
    // Six blocks in the upper row and three of the lower row's six count as free, which makes 9.
    // Blanking one of the upper ones leaves 8.
    EXPECT_THAT(FindDesignFlaws(LevelFromSource("moves: 5\ngoals: R 5\nR R R R R R\n(R) ? * [R] st os")),
                IsEmpty());
    EXPECT_THAT(FindDesignFlaws(LevelFromSource("moves: 5\ngoals: R 5\nR R R R R _\n(R) ? * [R] st os")),
                ElementsAre(HasSubstr("8 free blocks")));
}

TEST(DesignRules, ATutorialNeedsFixedColoursAndALevelAfterIt) {
    EXPECT_THAT(FindDesignFlaws(Level("goals: R 5"), {.hasTutorial = true}), IsEmpty());
    // Cells of random colour are fine without a tutorial, even on the last level. With one, each
    // of the three kinds below is a flaw.
    EXPECT_THAT(FindDesignFlaws(Level("goals: R 5 / ? * sur"), {.isLast = true}), IsEmpty());
    // The board itself is sound; the flaw comes from the two options together, since the last
    // level gets replayed.
    EXPECT_THAT(FindDesignFlaws(Level("goals: R 5"), {.hasTutorial = true, .isLast = true}),
                ElementsAre(HasSubstr("replayed")));
    for (const std::string cell : {"?", "*", "sur"}) {
        EXPECT_THAT(FindDesignFlaws(Level("goals: R 5 / R R " + cell), {.hasTutorial = true}),
                    ElementsAre(HasSubstr("fixed colours")));
    }
}

}  // namespace
}  // namespace solvanta::drive
