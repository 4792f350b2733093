// Shows drawings side by side with their names and sizes, for an artist to look over.
#pragma once

#include "Drawing.h"

namespace solvanta::bake {

Canvas DrawContactSheet(const std::vector<Drawing>& drawings);

}  // namespace solvanta::bake
