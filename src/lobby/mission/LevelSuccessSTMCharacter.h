// The box mission's progress on the level-clear popup.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

// WAITING: only what the level popups call.
class LevelSuccessSTMCharacter : public Component {
public:
    void ShowAnim(Action<int> onComplete) { onComplete(0); }
};

}  // namespace solvanta
