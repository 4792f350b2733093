/*
 * Names a block state by using its enum value as an index, so the names must keep the enum's
 * order.
 */
#include "board/BoardTypes.h"

namespace solvanta {

std::string_view ToString(BLOCK_STATE_TYPE state) {
    constexpr std::array names{
        "IDLE",          "PANG",        "DROP",          "GENERAL_COMBINE",    "SPECIAL_COMBINE", "MATCHED",
        "READY_TO_PANG", "ALL_COMBINE", "OBSTACLE_PANG", "PANG_WITHOUT_SCORE", "COVER_PANG"};
    return names[static_cast<int>(state)];
}

}  // namespace solvanta
