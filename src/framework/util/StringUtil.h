// Numbers as the player reads them.
#pragma once

#include <cstdint>
#include <string>

namespace solvanta::KelmUtil::StringUtil {

// "1,234,567". The game is in English, so the separator is always a comma.
std::string FormatNumber(int64_t number);

}  // namespace solvanta::KelmUtil::StringUtil

namespace solvanta {
namespace StringUtil = KelmUtil::StringUtil;
}
