/*
 * Splits the string into items and looks each code up in the goal table, so "b1_20/ot_5" gives two
 * goals. Unusable items are skipped rather than refused.
 */
#include "board/map/DataParsingManager.h"

#include <charconv>

#include "board/map/GoalKind.h"
#include "engine/assets/Values.h"

namespace solvanta {

std::vector<CollectObject> DataParsingManager::ConvertCollectObjectString(std::string_view data) {
    std::vector<CollectObject> goals;
    for (std::string_view item : Split(data, "/")) {
        const std::vector<std::string_view> fields = Split(item, "_");
        const GoalKind* kind = fields.size() < 2 ? nullptr : FindGoalKind(fields[0]);
        int16_t count = 0;
        // Only the leading number is read, so "12x" counts as 12, while a count above 32767 does
        // not fit and drops the item.
        if (!kind ||
            std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), count).ec != std::errc())
            continue;
        goals.push_back({std::string(kind->code),
                         {.colorType = kind->color, .obstacleType = kind->obstacle},
                         count,
                         kind->sprite});
    }
    return goals;
}

}  // namespace solvanta
