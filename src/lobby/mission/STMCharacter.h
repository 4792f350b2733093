// The box mission's progress on the popups before a level.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

// WAITING: only what the level popups call.
class STMCharacter : public Component {
public:
    bool CheckSTMState() { return false; }
};

}  // namespace solvanta
