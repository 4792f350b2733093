/*
 * Fills the start popup with a level drawn from the stored range and celebrates a running streak,
 * but never announces a lost one.
 */
#include "levelflow/start/PopUpRandomLevelStart.h"

#include "data/DataManager.h"
#include "engine/assets/Binder.h"
#include "engine/core/Random.h"
#include "levelflow/streak/FX_PartyTimeCharacter.h"

namespace solvanta {

void PopUpRandomLevelStart::SetLevelInfo() {
    SetRandomLevel();
    goals = ParseGoalData(level.goal_data, GoalCodes::Plain);
}

void PopUpRandomLevelStart::SetRandomLevel() {
    const GameLevelDataContainer& window = DataManager::LevelData();
    // A negative minimum means that nothing is stored; level then keeps its defaults.
    if (window.minLevelStored() < 0) return;
    // The upper bound is exclusive, hence the + 1: with levels 5 to 8 stored, Range(5, 9) can draw
    // 8.
    const int drawn = Random::Shared().Range(window.minLevelStored(), window.maxLevelStored() + 1);
    if (const LevelData* stored = window.GetLevelData(drawn)) level = *stored;
}

void PopUpRandomLevelStart::AnnounceWinStreak() {
    partyTimeCharacter->PlayOnHasBooster();
}

SOLVANTA_COMPONENT(PopUpRandomLevelStart);

}  // namespace solvanta
