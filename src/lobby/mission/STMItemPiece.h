// One reward of a mission box.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

// WAITING: only what the level popups call.
class STMItemPiece : public Component {
public:
    void SetItem(int /*itemCount*/, int /*itemType*/) {}
};

}  // namespace solvanta
