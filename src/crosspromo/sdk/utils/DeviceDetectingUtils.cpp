/*
 * Judges the device by its display alone. Screen reads the current values at each call and is the
 * default argument of the other functions, so callers can also pass values of their own.
 */
#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils::DeviceDetectingUtils {

platform::DisplayInfo Screen() {
    return Service<platform::Display>().Info();
}

float DeviceDiagonalSizeInInches(const platform::DisplayInfo& screen) {
    return static_cast<float>(std::hypot(screen.width, screen.height)) / screen.dpi;
}

// Both tests must hold: 1080x2400 is too long for a tablet at any size, while 1536x2048 at 264 dpi
// measures about 9.7 inches and passes.
bool IsTablet(const platform::DisplayInfo& screen) {
    constexpr int PhoneAspect = 2;
    constexpr float LargestPhoneInches = 6.5f;
    const auto [shorter, longer] = std::minmax(screen.width, screen.height);
    return longer < PhoneAspect * shorter && DeviceDiagonalSizeInInches(screen) > LargestPhoneInches;
}

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils::DeviceDetectingUtils
