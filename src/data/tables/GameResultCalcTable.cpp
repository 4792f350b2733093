/*
 * Works out coin amounts from the table's lists: a lookup, a rate times a count, and a sum.
 */
#include "data/tables/GameResultCalcTable.h"

#include <algorithm>

#include "data/Lookup.h"

namespace solvanta {

// A level harder than the table knows pays what the hardest one does.
int GameResultCalcTable::GetBasicClearCoin(int difficulty) const {
    // With no entries the upper bound would be -1, below the lower bound 0, which std::clamp does
    // not allow.
    if (basicClearCoin.empty()) return ValueAt("basicClearCoin", basicClearCoin, difficulty);
    return basicClearCoin[std::clamp(difficulty, 0, static_cast<int>(basicClearCoin.size()) - 1)];
}

int GameResultCalcTable::GetCoin(int moveCount) const {
    const int last = static_cast<int>(remainMoveValueList.size()) - 1;
    // Moves beyond the list take its last rate: with {5, 10, 20}, 7 moves pay 7 * 20 = 140.
    return moveCount * ValueAt("remainMoveValueList", remainMoveValueList, std::min(moveCount, last));
}

int GameResultCalcTable::GetRemainSpecialBlockCoin(std::span<const int> counts) const {
    int coins = 0;
    int kind = 0;
    // The position in counts is the kind, so the order must match remainSpecialBlocks.
    for (const int count : counts)
        coins += count * ValueAt("remainSpecialBlocks", remainSpecialBlocks, kind++);
    return coins;
}

}  // namespace solvanta
