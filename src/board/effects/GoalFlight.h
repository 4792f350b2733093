// The jump of something collected to its goal's icon.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

inline constexpr float GOAL_FLIGHT_SECONDS = 0.7f;

// Takes an object of the board's pool. When it lands it is despawned, and the goal's display counts it.
void FlyToGoal(Ref<Object> object, Vec2 screenPoint, int goalIndex);

}  // namespace solvanta
