// The short codes that level strings are written in, and the piece that each stands for.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "board/BoardTypes.h"

namespace solvanta {

struct IngameMapCode {
    std::string name;  // The template to spawn.
    BLOCK_COLOR_TYPE color = BLOCK_COLOR_TYPE::NONE;
    int level = 0;  // Each piece reads its own meaning into it: layers, direction, part of a 2 x 2.

    bool IsCover() const { return name == "Bubble" || name == "IceCube"; }
    bool Is2x2() const {
        return name == "BringDownBlock2x2" || name == "CanBlock" || name == "Pumpkin2x2Block";
    }
    bool Is2x2Base() const { return Is2x2() && level == 0; }
};

using MapCodeTable = std::map<std::string, IngameMapCode, std::less<>>;

const MapCodeTable& MapCodes();

// What the codes of a 2 x 2 piece's cells end in, in the order of PART_OFFSETS.
inline constexpr std::array<std::string_view, 4> PART_SUFFIXES{"", "lt", "rb", "rt"};

// Levels of a rocket. Negated, they make it sit out the next turning.
inline constexpr int ROCKET_LEVEL_RANDOM = 0;
inline constexpr int ROCKET_LEVEL_HORIZONTAL = 1;
inline constexpr int ROCKET_LEVEL_VERTICAL = 2;
inline constexpr int ROCKET_LEVEL_RANDOM_RESTING = -3;

// The goal whose count limits how many pieces of this code may come onto the board; empty when none does.
std::string_view AllowanceCode(std::string_view code);

}  // namespace solvanta
