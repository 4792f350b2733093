/*
 * Refreshes both public fields on each update, world position first because the screen point is
 * computed from it.
 */
#include "framework/dev/NowPositionPrinter.h"

#include "engine/assets/Binder.h"
#include "framework/util/ScreenSize.h"

namespace solvanta {

void NowPositionPrinter::Update() {
    worldPos = Self().WorldPosition();
    screenPos = ScreenSize::ToScreenPoint(worldPos);
}

SOLVANTA_COMPONENT(NowPositionPrinter);

}  // namespace solvanta
