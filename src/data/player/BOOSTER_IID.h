// The boosters that a level can start with, by their item ids.
#pragma once

#include <array>

namespace solvanta {

enum class BOOSTER_IID { ROCKET = 6, TNT = 7, WILD = 8 };

inline constexpr std::array AllBoosters = {BOOSTER_IID::ROCKET, BOOSTER_IID::TNT, BOOSTER_IID::WILD};

// Also the name of the countdown of the booster's unlimited time.
constexpr const char* ToString(BOOSTER_IID booster) {
    switch (booster) {
        case BOOSTER_IID::ROCKET: return "ROCKET";
        case BOOSTER_IID::TNT: return "TNT";
        case BOOSTER_IID::WILD: return "WILD";
    }
    return "";
}

}  // namespace solvanta
