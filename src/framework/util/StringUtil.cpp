/*
 * Groups the digits of a number in threes.
 */
#include "framework/util/StringUtil.h"

namespace solvanta::KelmUtil::StringUtil {

std::string FormatNumber(int64_t number) {
    constexpr int GroupSize = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. For "-123456" a comma goes
    // in at 4, and the next position, 1, stops the loop before one could follow the sign.
    for (int at = static_cast<int>(text.size()) - GroupSize; at > firstDigit; at -= GroupSize)
        text.insert(at, ",");
    return text;
}

}  // namespace solvanta::KelmUtil::StringUtil
