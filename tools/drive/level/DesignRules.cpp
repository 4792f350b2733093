/*
 * Parses a level and tests it against rules for a winnable and fair game, collecting a sentence
 * for each broken rule instead of stopping at the first. Goals are compared with what the board,
 * the queued drops and the refills can supply, while ice, ways down, free blocks and tutorials
 * have checks of their own. GoalOf brings variants of a piece under one code, so that supply and
 * goal can be matched. Run moves the sentences out at its end, so an Inspector serves for one run.
 */
#include "drive/level/DesignRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "board/map/GoalKind.h"
#include "board/map/IngameMapCode.h"
#include "board/map/LevelLayout.h"
#include "data/levels/LevelData.h"

namespace solvanta::drive {
namespace {

constexpr int CANS_IN_A_SHOWCASE = 9;
constexpr int FEWEST_FREE_BLOCKS = 9;  // Room for the start boosters and those of a win streak.
constexpr std::string_view ICE = "oic";
constexpr std::string_view TOASTER = "ot";
constexpr std::string_view JELLY = "ojl";

// The result of the lookup is used without a test, so the code has to be a known one. An empty
// cell must be ruled out before the call.
const IngameMapCode& Piece(std::string_view code) {
    return MapCodes().find(code)->second;
}

bool IsPlain(std::string_view code) {
    return !code.empty() && Piece(code).name == "GenericBlock";
}

// The goal that a map code counts for. Empty for the lesser cells of a 2 x 2 piece.
std::string_view GoalOf(std::string_view code) {
    // Only the base cell of a 2 x 2 piece counts, so that one big piece adds 1 to the supply and
    // not 4.
    if (code.empty() || (Piece(code).Is2x2() && !Piece(code).Is2x2Base())) return "";
    if (!AllowanceCode(code).empty()) return AllowanceCode(code);
    if (Piece(code).name == "ChocolateBlock") return IsRealColor(Piece(code).color) ? "oc1b1" : "oc1";
    if (code == "bd2") return "bd1";
    return code == "opu2" ? "opu" : code;
}

class Inspector {
public:
    explicit Inspector(const LevelData& level) : level(level), layout(LevelLayout::Parse(level)) {}

    std::vector<std::string> Run(LevelPlace place) {
        if (!level.goal_data.ends_with('/')) Flaw("the goals do not end with '/', which hides the last one");
        for (const LevelLayout::Goal& goal : layout.goals) CheckGoal(goal);
        if (Placed(TOASTER) > 0 && std::ranges::count(layout.goals, TOASTER, &LevelLayout::Goal::code) == 0) {
            Flaw("there is a toaster, but no goal for its toast");
        }
        for (Coordi cell : ALL_CELLS) {
            CheckIce(cell);
            CheckWayDown(cell);
        }
        for (int x = 0; x < BOARD_SIZE; ++x) {
            // Row BOARD_SIZE lies just above the top row, so this looks for a toaster in the whole
            // column, as a falling piece would meet it.
            if ((Queued(x, "bd1") > 0 || Refills(x, "bd1")) && HasToasterBelow({x, BOARD_SIZE})) {
                Flaw(fmt::format("the bring-down pieces that fall into column {} have no way down", x));
            }
        }
        CheckFreeBlocks();
        if (place.hasTutorial) CheckTutorial(place);
        return std::move(flaws);
    }

private:
    void Flaw(std::string_view text) { flaws.push_back(fmt::format("Level {}: {}", level.gid, text)); }

    int Placed(std::string_view goal) const {
        // A cell is counted once at most, whether its cover or its block matches the goal.
        return static_cast<int>(std::ranges::count_if(layout.cells, [&](const LevelLayout::Cell& cell) {
            return cell.cover == goal || GoalOf(cell.block) == goal;
        }));
    }

    int Queued(int x, std::string_view goal) const {
        // A column without tiles has nowhere to drop its queue, so the queue adds nothing to the
        // supply.
        if (!LowestRow(x)) return 0;
        return static_cast<int>(std::ranges::count(layout.dropBlocks[x], goal, GoalOf));
    }

    bool Refills(int x, std::string_view goal) const {
        int total = 0;
        for (const IngameDropRate& rate : layout.dropRates[x]) {
            // The rates are running totals, so an entry has weight only when it exceeds the one
            // before. In 40, 40, 100 the second entry never drops, and must not pass for an
            // endless refill.
            const bool hasWeight = rate.number > std::exchange(total, rate.number);
            if (hasWeight && GoalOf(rate.name) == goal) return LowestRow(x).has_value();
        }
        return false;
    }

    // How many the level can ever count for an obstacle's goal; nothing when there is no end to them.
    std::optional<int> Supply(std::string_view goal) const {
        int supply = Placed(goal);
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (Refills(x, goal)) return std::nullopt;
            supply += Queued(x, goal);
        }
        // A single toaster supplies toast without end, while none leaves 0 and lets a toast goal
        // be flagged. For cans, two showcases supply 18.
        if (goal == TOASTER && supply > 0) return std::nullopt;
        return goal == "oca" ? supply * CANS_IN_A_SHOWCASE : supply;
    }

    void CheckGoal(const LevelLayout::Goal& goal) {
        // Colours and specials never run out.
        if (IsPlain(goal.code) || goal.code.starts_with('s')) return;

        if (goal.code.starts_with("ojb") && goal.code != "ojb1") {
            Flaw(fmt::format("all jam counts as 'ojb1', none as '{}'", goal.code));
        } else if (goal.code == JELLY) {
            // Jelly has to match exactly, not merely suffice: with 12 placed, a goal of 10 is
            // flagged just like a goal of 14.
            if (goal.count != Placed(JELLY)) {
                Flaw(fmt::format("the jelly goal is {}, but the board starts with {}", goal.count,
                                 Placed(JELLY)));
            }
        } else if (const std::optional<int> supply = Supply(GoalOf(goal.code));
                   supply && *supply < goal.count) {
            Flaw(fmt::format("the goal asks for {} '{}', but there are only {}", goal.count, goal.code,
                             *supply));
        }
    }

    void CheckIce(Coordi at) {
        const LevelLayout::Cell& cell = layout.At(at);
        // The test for an empty block has to stand before the call of Piece, which cannot look up
        // an empty code.
        if (cell.cover == ICE && (cell.block.empty() || cell.block == TOASTER || Piece(cell.block).Is2x2())) {
            Flaw(fmt::format("the ice at ({}, {}) cannot be broken", at.col, at.row));
        }
    }

    // Rows count upwards from 0, so the first tile found is the lowest. Nothing means that the
    // column has no tile at all.
    std::optional<int> LowestRow(int x) const {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            if (layout.At({x, y}).hasTile) return y;
        }
        return std::nullopt;
    }

    bool HasToasterBelow(Coordi cell) const {
        for (int y = 0; y < cell.row; ++y) {
            if (layout.At({cell.col, y}).block == TOASTER) return true;
        }
        return false;
    }

    void CheckWayDown(Coordi at) {
        const LevelLayout::Cell& cell = layout.At(at);
        if (GoalOf(cell.block) != "bd1") return;

        // A piece leaves when it lands on its column's lowest tile, or thaws there.
        const Coordi exit{at.col, *LowestRow(at.col)};
        // A bare piece that starts on its exit never lands there, so it is flagged, while the same
        // piece under ice passes.
        bool canLeave = !HasToasterBelow(at) && (at != exit || cell.cover == ICE);
        // A wide piece comes down through two columns, so neither may hold a toaster, and each of
        // its parts needs a tile at the exit. The cell given is its base, since GoalOf is empty
        // for the other parts.
        if (Piece(cell.block).Is2x2()) {
            canLeave &= !HasToasterBelow(at + Coordi{1, 0});
            for (Coordi part : PART_OFFSETS) canLeave &= layout.At(exit + part).hasTile;
        }
        if (!canLeave) Flaw(fmt::format("the bring-down piece at ({}, {}) has no way down", at.col, at.row));
    }

    void CheckFreeBlocks() {
        // Plain blocks under ice do not count. Nine free ones are enough, eight are a flaw.
        const auto free = std::ranges::count_if(layout.cells, [](const LevelLayout::Cell& cell) {
            return IsPlain(cell.block) && cell.cover != ICE;
        });
        if (free < FEWEST_FREE_BLOCKS) {
            Flaw(fmt::format("there are {} free blocks, fewer than {}", free, FEWEST_FREE_BLOCKS));
        }
    }

    void CheckTutorial(LevelPlace place) {
        if (place.isLast) Flaw("the last level is replayed, and would show its tutorial every time");
        // The steps are written for one board, so even a single block of random colour is a flaw.
        // Empty cells are skipped first, as they have no code to look up.
        const bool leftToChance = std::ranges::any_of(layout.cells, [](const LevelLayout::Cell& cell) {
            return !cell.block.empty() && Piece(cell.block).color == BLOCK_COLOR_TYPE::RANDOM;
        });
        if (leftToChance) Flaw("a tutorial needs a board of fixed colours");
    }

    // Held by reference, so the level must outlive the inspector. FindDesignFlaws ensures this by
    // using it within one expression.
    const LevelData& level;
    const LevelLayout layout;
    std::vector<std::string> flaws;
};

}  // namespace

std::vector<std::string> FindDesignFlaws(const LevelData& level, LevelPlace place) {
    return Inspector(level).Run(place);
}

}  // namespace solvanta::drive
