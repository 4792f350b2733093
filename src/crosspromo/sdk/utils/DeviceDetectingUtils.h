// What the SDK makes of the machine that it runs on.
#pragma once

#include "platform/Display.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils::DeviceDetectingUtils {

platform::DisplayInfo Screen();
float DeviceDiagonalSizeInInches(const platform::DisplayInfo& screen = Screen());
bool IsTablet(const platform::DisplayInfo& screen = Screen());

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils::DeviceDetectingUtils
