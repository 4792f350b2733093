// The offers and notices that open one after another when the lobby starts.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace solvanta {

class InitialPopUpSequenceController : public Component {
public:
    void CheckStart(Action<> onComplete) { onComplete(); }  // WAITING
};

}  // namespace solvanta
