// Decides what falls into each column: first its fixed queue, then draws from its weighted table.
#pragma once

#include <deque>
#include <map>

#include "board/map/LevelLayout.h"

namespace solvanta {

class Random;

class RefillSupply {
public:
    enum class Allowance { Respect, Ignore };

    RefillSupply() = default;
    explicit RefillSupply(const LevelLayout& layout);

    std::string NextCode(int column, Allowance allowance, Random& random);

    // One of the colours that some refill table names; any of the six when none does.
    BLOCK_COLOR_TYPE RandomColor(Random& random) const;

    // Takes one from the allowance of a jam, salt or popcorn that is a goal. False when that is used up.
    bool TryDecreaseDropableGoalCount(std::string_view code);

private:
    bool IsUsedUp(std::string_view code) const;
    std::string Draw(int column, Allowance allowance, Random& random) const;

    std::array<std::deque<std::string>, BOARD_SIZE> dropBlocks;
    std::array<std::vector<IngameDropRate>, BOARD_SIZE> dropRates;
    std::map<std::string, int, std::less<>> dropableGoals;
    std::vector<BLOCK_COLOR_TYPE> allowedColors;
};

}  // namespace solvanta
