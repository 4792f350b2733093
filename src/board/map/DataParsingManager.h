// Reads a level's goal string for those who only show or report the goals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTypes.h"

namespace solvanta {

struct CollectObject {
    std::string code;
    ObjectType collectObjectType;
    int16_t collectCount = 0;
    std::string_view sprite;
};

struct DataParsingManager {
    // In the string's order, leaving out every item that is not a known code with a count.
    static std::vector<CollectObject> ConvertCollectObjectString(std::string_view data);
};

}  // namespace solvanta
