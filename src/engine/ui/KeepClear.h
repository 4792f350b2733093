// Marks what an overlay must never hide, such as the cells of a board or a guide's picture, and gathers where
// on the screen that lies, with everything that takes taps.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace solvanta {

class KeepClear : public Component {
public:
    // What is marked, every target that a tap reaches, and what either draws within it. The overlay itself,
    // and backdrops that fill the whole screen, do not count.
    static std::vector<Rect> AreasBeside(const Object& overlay);

    // True when the area hides none of the areas.
    static bool HidesNone(const Rect& area, const std::vector<Rect>& areas);
};

}  // namespace solvanta
