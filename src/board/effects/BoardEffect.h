// Plays one of the board's effect templates for a fixed time.
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace solvanta {

// The flag, if any, is raised on the animator of the effect's own object.
Ref<Object> PlayBoardEffect(std::string_view name, Vec2 position, float seconds, std::string_view flag = {});

}  // namespace solvanta
