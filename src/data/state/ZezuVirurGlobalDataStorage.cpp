/*
 * Empties the three booster maps together; the level and goals stay.
 */
#include "data/state/ZezuVirurGlobalDataStorage.h"

namespace solvanta {

void ZezuVirurGlobalDataStorage::AllClearBooster() {
    normalBoosters.clear();
    partyTimeBoosters.clear();
    timeLimitBoosters.clear();
}

}  // namespace solvanta
