/*
 * Combines the mission's clock, the player's cleared steps and the level into one answer.
 */
#include "lobby/mission/MissionState.h"

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/time/TimeManager.h"

namespace solvanta {

bool IsMissionRunning(int level) {
    const UserInfo& player = DataManager::MyInfo();
    // The cast drops fractions, so 0.8 seconds left already counts as over.
    return static_cast<int>(TimeManager::getRemainTime(DefineValues::STM_TIMER)) > 0 &&
           player.GetClearedSTMStep(level) < DefineValues::STM_ALL_CLEAR_STEP &&
           player.IsAvailableToStartSTM(level);
}

}  // namespace solvanta
