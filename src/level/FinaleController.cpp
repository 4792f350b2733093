/*
 * Counts the specials left on the board, has the game info turn them and the remaining moves into
 * coins, stores the sum with the level and announces the end.
 */
#include "level/FinaleController.h"

#include "board/IngameMapManager.h"
#include "board/Managers.h"
#include "board/pieces/BlockBase.h"
#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "level/IngameDataStorage.h"

namespace solvanta {

int FinaleController::StartFinale() {
    // Cleared first, so that a second call does not add to the earlier counts.
    remainSpecialBlocks = {};
    for (const Ref<BlockBase>& block : Board().GetBlocks()) {
        remainSpecialBlocks[0] += block->IsRocket();
        remainSpecialBlocks[1] += block->GetSpecial() == SPECIAL_BLOCK_TYPE::TNT;
        remainSpecialBlocks[2] += block->GetSpecial() == SPECIAL_BLOCK_TYPE::UFO;
    }
    IngameDataStorage& level = Storage();
    const int coins = DataManager::GameInfo().GetGameClearCoin(level.moveCount.Value(), remainSpecialBlocks,
                                                               level.loadedLevelData.difficulty);
    // Stored before the dispatch, so that listeners already find the coins there.
    level.totalCoin = coins;
    DispatchEvent(ON_COMPLETE_FINALE);
    return coins;
}

SOLVANTA_COMPONENT(FinaleController);

}  // namespace solvanta
