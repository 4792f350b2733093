/*
 * Answers questions about prices, coins, tutorials and streak balancing from the tables in its
 * fields. Lookups by id or step go through FindRow, while lookups by position turn a count from 1
 * into an index from 0 and check or cap it.
 */
#include "data/tables/GameInfoContainer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Lookup.h"
#include "data/state/DefineValues.h"
#include "engine/core/Log.h"
#include "platform/RecordJson.h"

namespace solvanta {
namespace {

// The shape of the balancing tables.
constexpr int LevelsPerRow = 15;
// Both are indexes from 0. Levels from 211 up share the last row, and streaks of 10 or more the
// last column.
constexpr int LastRow = 14;
constexpr int LastColumn = 9;

}  // namespace

GameInfoContainer::GameInfoContainer()
    : DataContainerBase(DefineValues::GameInfoCompression, DefineValues::DEF_GameInfoCacheFileName) {}

std::string GameInfoContainer::ToJsonText() const {
    return platform::ToJsonText(*this);
}

const ItemInfoDesc* GameInfoContainer::GetItemInfoDesc(int iid) const {
    return FindRow(itemInfoDesc, &ItemInfoDesc::iid, iid);
}

const STMRewardInfo* GameInfoContainer::GetSTMRewardInfo(int step) const {
    return FindRow(stmRewardInfo, &STMRewardInfo::step, step);
}

std::vector<TutorialIngameData> GameInfoContainer::GetTargetTutorials(int gid) const {
    std::vector<TutorialIngameData> steps;
    for (const TutorialIngameData& step : tutorialIngameList) {
        if (step.gid == gid) steps.push_back(step);
    }
    // The steps keep the order of the table, and a level without any gives an empty list.
    return steps;
}

int GameInfoContainer::GetTableVersion(Enum_TableType type) const {
    if (type == Enum_TableType::GameResulCalcTable) return gameResultCalcTable.GetVersion();
    Log::Error(fmt::format("GetTableVersion failed : {} is not exist", static_cast<int>(type)));
    return -1;
}

// A phase the table has no row for costs what the dearest one does: moves are never given away.
int GameInfoContainer::GetMovePrice(int phase) const {
    if (CheckIndex("useCashMoveInfo", useCashMoveInfo.size(), phase - 1))
        return useCashMoveInfo[phase - 1].price;
    // The last row is the dearest only while the rows stand in order of rising price.
    return useCashMoveInfo.empty() ? 0 : useCashMoveInfo.back().price;
}

int GameInfoContainer::GetBasicClearCoin(int difficulty) const {
    return gameResultCalcTable.GetBasicClearCoin(difficulty);
}

int GameInfoContainer::GetGameClearCoin(int moveCount, std::span<const int> specialBlocks,
                                        int difficulty) const {
    const int basic = GetBasicClearCoin(difficulty);
    const int bonus =
        gameResultCalcTable.GetCoin(moveCount) + gameResultCalcTable.GetRemainSpecialBlockCoin(specialBlocks);
    // The bonus adds at most half the basic coins, rounded down: with a basic 25, a bonus of 40 is
    // cut to 12, which makes 37.
    return basic + std::min(basic / 2, bonus);
}

int GameInfoContainer::GetDynamicBalancingMoveCount(int level, int continiousCount, bool isFailUser) const {
    const std::vector<DynamicBalancingData>& table = isFailUser ? gameMoveFail : gameMoveSuccess;
    if (continiousCount <= 0 || table.empty()) return 0;

    const char* name = isFailUser ? "gameMoveFail" : "gameMoveSuccess";
    // Rounds up to whole bands: levels 1 to 15 give row 0, and level 16 gives 30 / 15 - 1, row 1.
    const int row = std::min((level + LevelsPerRow - 1) / LevelsPerRow - 1, LastRow);
    if (!CheckIndex(name, table.size(), row)) return 0;
    const int moves = ValueAt(name, table[row].count_list, std::min(continiousCount - 1, LastColumn));
    // The sign comes from the kind of streak, not from the table: an entry of 2 adds two moves
    // after fails and takes two after clears.
    return isFailUser ? moves : -moves;
}

}  // namespace solvanta
