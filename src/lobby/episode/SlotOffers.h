// The rules for which slots the player is offered, and for keeping their icons off one another.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace solvanta {

class DecorationItemSlot;

namespace SlotOffers {

// The ids of the next three unbuilt slots, or of a demolition alone.
std::vector<int> Choose(const std::vector<DecorationItemSlot>& slots);

// Pushes the icons apart until no two are too close.
void Spread(std::vector<Vec2>& positions);

}  // namespace SlotOffers
}  // namespace solvanta
