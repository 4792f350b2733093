/*
 * Copies the layout's tables once and from then on hands out map codes from its own copy. NextCode
 * empties a column's queue before Draw picks by weight. The counts in dropableGoals are shared by
 * the columns, so a goal piece drawn in one column leaves fewer for the rest.
 */
#include "board/map/RefillSupply.h"

#include <set>

#include "board/map/IngameMapCode.h"
#include "engine/core/Random.h"

namespace solvanta {

RefillSupply::RefillSupply(const LevelLayout& layout) : dropRates(layout.dropRates) {
    for (const LevelLayout::Goal& goal : layout.goals) {
        // A goal gets an allowance when its code is its own allowance code; other goals set no
        // limit on draws.
        if (AllowanceCode(goal.code) == goal.code) dropableGoals[goal.code] = goal.count;
    }

    // The set drops repeats, so a colour named in five columns weighs no more than one named once.
    std::set<BLOCK_COLOR_TYPE> colors;
    for (int x = 0; x < BOARD_SIZE; ++x) {
        dropBlocks[x].assign(layout.dropBlocks[x].begin(), layout.dropBlocks[x].end());
        for (const IngameDropRate& rate : dropRates[x]) {
            const IngameMapCode& code = MapCodes().at(rate.name);
            if (code.name == "GenericBlock" && IsRealColor(code.color)) colors.insert(code.color);
        }
    }
    allowedColors.assign(colors.begin(), colors.end());
}

std::string RefillSupply::NextCode(int column, Allowance allowance, Random& random) {
    if (std::deque<std::string>& queue = dropBlocks[column]; !queue.empty()) {
        std::string code = std::move(queue.front());
        queue.pop_front();
        return code;
    }
    std::string code = Draw(column, allowance, random);
    if (allowance == Allowance::Respect) TryDecreaseDropableGoalCount(code);
    return code;
}

std::string RefillSupply::Draw(int column, Allowance allowance, Random& random) const {
    std::vector<std::pair<int, const std::string*>> accepted;
    int total = 0;
    int previous = 0;
    for (const IngameDropRate& rate : dropRates[column]) {
        // Numbers 10, 30, 60 stand for weights 10, 20, 30. The exchange runs for skipped entries
        // too: without the second, the bounds become 10 and 40, and a draw of 25 picks the third.
        const int weight = rate.number - std::exchange(previous, rate.number);
        if (allowance == Allowance::Ignore || !IsUsedUp(rate.name))
            accepted.emplace_back(total += weight, &rate.name);
    }
    const int drawn = random.Range(0, total);
    for (const auto& [bound, code] : accepted) {
        if (bound > drawn) return *code;
    }
    // An empty or wholly used-up table accepts nothing and ends here.
    return "rand";
}

BLOCK_COLOR_TYPE RefillSupply::RandomColor(Random& random) const {
    if (allowedColors.empty()) return static_cast<BLOCK_COLOR_TYPE>(random.Range(0, COLOR_COUNT));
    return allowedColors[random.Range(0, static_cast<int>(allowedColors.size()))];
}

bool RefillSupply::IsUsedUp(std::string_view code) const {
    const auto goal = dropableGoals.find(AllowanceCode(code));
    return goal != dropableGoals.end() && goal->second <= 0;
}

bool RefillSupply::TryDecreaseDropableGoalCount(std::string_view code) {
    if (IsUsedUp(code)) return false;
    if (const auto goal = dropableGoals.find(AllowanceCode(code)); goal != dropableGoals.end())
        --goal->second;
    return true;
}

}  // namespace solvanta
