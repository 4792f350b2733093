/*
 * Party time needs login data, time left on its countdown, and a player at level 31 or above.
 */
#include "data/state/ContentsData.h"

#include "data/DataManager.h"

namespace solvanta {

bool ContentsData::IsPartyTimeAvailable() const {
    constexpr int LastLevelWithoutParty = 30;
    return PartyTimeDataOnLogin && PartyTimeDataOnLogin->IsAvailable() &&
           DataManager::MyInfo().GetCurrentGameLevel() > LastLevelWithoutParty;
}

}  // namespace solvanta
