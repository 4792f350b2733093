// Jewels that hop from the level's moves and goals to the piggy bank.
#pragma once

#include "framework/events/EventDispatcher.h"

namespace solvanta {

// WAITING: only what the level popups call.
class PiggyBankJewelObtainEffect : public EventDispatcher {
public:
    void PlayUnFull() { DispatchEvent("piggy_jewel_collecting_effect_complete"); }
    void PlayFull() { PlayUnFull(); }
};

}  // namespace solvanta
