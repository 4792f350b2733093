// The rules that the server hands out at login, cached so that they hold offline.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/DataContainerBase.h"
#include "data/tables/GameResultCalcTable.h"
#include "data/tables/TutorialIngameData.h"
#include "lobby/mission/STMData.h"
#include "shop/ads/ADSpec.h"
#include "shop/catalogue/ShopInfo.h"
#include "startup/options/GameOptionInfo.h"
#include "startup/options/LocalGameOption.h"

namespace solvanta {

enum class Enum_TableType { GameResulCalcTable = 0 };

struct ItemInfoDesc {
    int iid = 0;
    std::string item_desc;
    std::string name;
    int unlock_level = 0;
    RECORD_FIELDS(iid, item_desc, name, unlock_level)
};

// For a band of levels, the moves to give or take by the length of the player's streak.
struct DynamicBalancingData {
    int stage = 0;
    std::vector<int> count_list;
    RECORD_FIELDS(stage, count_list)
};

struct MovePriceInfo {
    int type = 0;
    int price = 0;
    RECORD_FIELDS(type, price)
};

class GameInfoContainer final : public TWGFramework::DataContainerBase {
public:
    GameInfoContainer();

    LocalGameOption localOption;
    std::vector<OptionInfo> optionList;
    ShopInfo shopInfo;
    std::vector<ItemInfoDesc> itemInfoDesc;
    GameResultCalcTable gameResultCalcTable;
    std::vector<TutorialIngameData> tutorialIngameList;
    std::vector<DynamicBalancingData> gameMoveFail;
    std::vector<DynamicBalancingData> gameMoveSuccess;
    std::vector<ADSpec> adList;
    std::vector<MovePriceInfo> useCashMoveInfo;
    int bundleVer = 0;
    std::vector<STMRewardInfo> stmRewardInfo;
    RECORD_FIELDS(localOption, optionList, shopInfo, itemInfoDesc, gameResultCalcTable, tutorialIngameList,
                  gameMoveFail, gameMoveSuccess, adList, useCashMoveInfo, bundleVer, stmRewardInfo)

    const ItemInfoDesc* GetItemInfoDesc(int iid) const;
    const STMRewardInfo* GetSTMRewardInfo(int step) const;
    std::vector<TutorialIngameData> GetTargetTutorials(int gid) const;
    int GetTableVersion(Enum_TableType type) const;

    // The jewels that extra moves cost in this phase, counted from 1.
    int GetMovePrice(int phase) const;

    int GetBasicClearCoin(int difficulty) const;
    int GetGameClearCoin(int moveCount, std::span<const int> specialBlocks, int difficulty) const;

    // Moves to add after a streak of fails; negative after a streak of clears.
    int GetDynamicBalancingMoveCount(int level, int continiousCount, bool isFailUser) const;

private:
    std::string ToJsonText() const override;
};

}  // namespace solvanta
