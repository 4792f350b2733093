// The flight of earned coins or jewels to their counter: they pop up one by one, then leave one by one.
#pragma once

#include "engine/assets/Template.h"
#include "engine/routine/Routine.h"

namespace solvanta {

// The icons appear around a point of the parent. The routine ends when it is time to count up.
Routine FlyCurrency(Template effect, int iconCount, Ref<Object> parent, Vec2 around, Ref<Object> target);

}  // namespace solvanta
