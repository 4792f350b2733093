// An item button that follows the player's count of its item.
#pragma once

#include "framework/events/EventDispatcher.h"

namespace solvanta {

class UIHardItem : public EventDispatcher {};  // WAITING

}  // namespace solvanta
