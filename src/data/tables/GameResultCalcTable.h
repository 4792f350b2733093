// What a cleared level pays. An index outside a list is logged and reads as 0.
#pragma once

#include <span>
#include <vector>

#include "platform/Record.h"

namespace solvanta {

struct SpecTableBase {
    int version = 0;
    RECORD_FIELDS(version)

    int GetVersion() const { return version; }
};

struct GameResultCalcTable : SpecTableBase {
    std::vector<int> remainMoveValueList;  // Coins a move, by the number of moves left.
    std::vector<int> remainSpecialBlocks;  // Coins a special block left, by its kind.
    std::vector<int> basicClearCoin;       // By difficulty.
    float adClearCoin = 0;
    RECORD_FIELDS_AFTER(SpecTableBase, remainMoveValueList, remainSpecialBlocks, basicClearCoin, adClearCoin)

    int GetBasicClearCoin(int difficulty) const;
    int GetCoin(int moveCount) const;
    int GetRemainSpecialBlockCoin(std::span<const int> counts) const;
    float GetClearAddCoinRateByAD() const { return adClearCoin; }
};

}  // namespace solvanta
