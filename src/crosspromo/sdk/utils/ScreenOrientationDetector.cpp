/*
 * Polls the display on each Update and raises an event when its size differs from the stored one.
 * Any change of width or height counts, not only a turn of the device.
 */
#include "crosspromo/sdk/utils/ScreenOrientationDetector.h"

#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"
#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::inline Utils {

void ScreenOrientationDetector::Bind(Binder& bind) {
    bind.Event("screenChanged", _screenChanged);
}

void ScreenOrientationDetector::UpdateScreenSize() {
    const platform::DisplayInfo screen = DeviceDetectingUtils::Screen();
    _screenWidth = screen.width;
    _screenHeight = screen.height;
}

void ScreenOrientationDetector::Update() {
    const platform::DisplayInfo screen = DeviceDetectingUtils::Screen();
    if (screen.width == _screenWidth && screen.height == _screenHeight) return;
    // Listeners run while the old size is still stored; storing the new one afterwards keeps the
    // next Update quiet.
    _screenChanged();
    UpdateScreenSize();
}

SOLVANTA_COMPONENT(ScreenOrientationDetector);

}  // namespace solvanta::Halvex::CrossPromotion::inline Utils
