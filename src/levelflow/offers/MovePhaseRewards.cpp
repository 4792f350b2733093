/*
 * Prices all bundles from the game tables and shows just the one for the current purchase phase.
 * OnCreate must have run before GetCurrendRewards gives a usable price.
 */
#include "levelflow/offers/MovePhaseRewards.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "level/IngameDataStorage.h"

namespace solvanta {

void MovePhaseRewardItem::Bind(Binder& bind) {
    bind.Field("moveAmount", bundle.moveAmount);
    bind.Field("boosterIds", bundle.boosterIds);
}

void MovePhaseRewards::Bind(Binder& bind) {
    bind.Field("dicGoRewards", dicGoRewards);
}

void MovePhaseRewards::OnCreate() {
    // Without a level the phase stays at 1. The map needs an entry for whichever phase is set,
    // since at() throws otherwise.
    if (const auto level = IngameDataStorage::Instance()) phase = level->currentBuyMovePhase;
    for (const auto& [itsPhase, item] : dicGoRewards) {
        item->bundle.price = DataManager::GameInfo().GetMovePrice(itsPhase);
        item->Self().SetActive(itsPhase == phase);
    }
}

SOLVANTA_COMPONENT(MovePhaseRewardItem);
SOLVANTA_COMPONENT(MovePhaseRewards);

}  // namespace solvanta
