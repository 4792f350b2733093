/*
 * Turns goal text into codes with counts, and puts the stored remaining counts into the order of
 * that text. The parser works by cutting pieces off the front of a view, so the level's text
 * itself is not changed.
 */
#include "levelflow/goals/GoalList.h"

#include <algorithm>
#include <charconv>

#include "board/map/GoalKind.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"

namespace solvanta {
namespace {

// Takes the text up to the separator, and the separator, off the front.
std::string_view TakeUpTo(char separator, std::string_view& text) {
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text and one more would overrun it, hence the
    // limit. Otherwise "b1_20/ot_5" leaves "ot_5".
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

}  // namespace

GoalList ParseGoalData(std::string_view goalData, GoalCodes codes) {
    GoalList goals;
    for (std::string_view item = TakeUpTo('/', goalData); !item.empty(); item = TakeUpTo('/', goalData)) {
        const auto separators = std::ranges::count(item, '_');
        if (separators == 0) continue;

        GoalCount& goal = goals.emplace_back(GoalCount{std::string(TakeUpTo('_', item))});
        // For "x_y_7" this makes the code "x_y" and leaves "7" to be read. In Plain mode "a_3_7"
        // leaves "3_7", of which the count takes the 3.
        if (separators > 1 && codes == GoalCodes::MayHoldUnderscore) {
            goal.code.append("_").append(TakeUpTo('_', item));
        }
        // Text that does not start with a number leaves the count at 0.
        std::from_chars(item.data(), item.data() + item.size(), goal.count);
    }
    return goals;
}

GoalList RemainingGoals() {
    const auto storage = ZezuVirurGlobalDataStorage::Instance();
    GoalList goals;
    for (const auto& [code, count] : storage->collectGoals) goals.push_back({code, count});

    // The slash in front lets "/ot_" match a whole code and not the tail of a longer one. In
    // "/b1_20/ot_5" it is found at 6, after "/b1_" at 0. A code that is not in the text sorts
    // last.
    const std::string goalData = "/" + storage->loadLevelData.goal_data;
    std::ranges::stable_sort(goals, {},
                             [&](const GoalCount& goal) { return goalData.find("/" + goal.code + "_"); });
    return goals;
}

Sprite GoalIcon(std::string_view code) {
    const GoalKind* kind = FindGoalKind(code);
    return kind ? Sprite::Named(kind->sprite) : Sprite();
}

}  // namespace solvanta
