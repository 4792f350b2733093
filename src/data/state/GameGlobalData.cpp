/*
 * Hands out the run's shared GameGlobalData, which RunState holds.
 */
#include "data/state/GameGlobalData.h"

#include "engine/core/RunState.h"

namespace solvanta {

GameGlobalData& GameGlobalData::Get() {
    return RunState<GameGlobalData>();
}

}  // namespace solvanta
