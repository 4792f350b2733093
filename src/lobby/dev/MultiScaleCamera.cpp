/*
 * Start scales this component's object once, so that the part of the design chosen by the policy
 * fills ScreenExtent. Fit turns the policy and the screen's aspect into a view in units, and Start
 * turns that back into design pixels and divides the screen by it. Since Fit is virtual, the
 * subclass can change the policy before the common calculation runs.
 */
#include "lobby/dev/MultiScaleCamera.h"

#include <algorithm>

#include "engine/assets/Binder.h"

namespace solvanta {

void MultiScaleCamera::Bind(Binder& bind) {
    bind.Field("desiredWidth", desiredWidth);
    bind.Field("desiredHeight", desiredHeight);
    bind.Field("pixelsToUnits", pixelsToUnits);
    bind.Choice("scalePolicy", scalePolicy,
                {"SHOW_ALL", "EXACT_FIT", "FIXED_WIDTH", "FIXED_HEIGHT", "NO_BORDER", "STRETCH"});
}

std::optional<MultiScaleCamera::View> MultiScaleCamera::Fit(float screenAspect) {
    const float byHeight = desiredHeight / 2 / pixelsToUnits;
    // The half height at which the full design width is visible. For 1920x1080 at 100 pixels to a
    // unit, byHeight is 5.4, and on a 4:3 screen byWidth is 7.2.
    const float byWidth = byHeight * DesiredAspect() / screenAspect;
    switch (scalePolicy) {
        case ScalePolicy::SHOW_ALL: return std::nullopt;
        case ScalePolicy::EXACT_FIT: return View{std::min(byWidth, byHeight), DesiredAspect()};
        case ScalePolicy::FIXED_WIDTH: return View{byWidth, screenAspect};
        case ScalePolicy::FIXED_HEIGHT: return View{byHeight, screenAspect};
        case ScalePolicy::NO_BORDER: return View{std::min(byWidth, byHeight), screenAspect};
        case ScalePolicy::STRETCH: return View{byHeight, DesiredAspect()};
    }
    return View{0, screenAspect};
}

void MultiScaleCamera::Start() {
    const std::optional<View> view = Fit(ScreenExtent.x / ScreenExtent.y);
    // No view, or a size of zero, keeps the object's present scale and avoids dividing by zero
    // below.
    if (!view || view->orthographicSize <= 0) return;
    const float visibleHeight = 2 * view->orthographicSize * pixelsToUnits;
    Self().scale = ScreenExtent / Vec2(visibleHeight * view->aspect, visibleHeight);
}

std::optional<MultiScaleCamera::View> MultiScaleCameraZezuVirur::Fit(float screenAspect) {
    // This overwrites the policy itself, so it must come before the base call that reads it.
    if (scalePolicy != ScalePolicy::SHOW_ALL && screenAspect < DesiredAspect())
        scalePolicy = ScalePolicy::FIXED_WIDTH;
    return MultiScaleCamera::Fit(screenAspect);
}

SOLVANTA_COMPONENT(MultiScaleCamera);
SOLVANTA_COMPONENT(MultiScaleCameraZezuVirur);

}  // namespace solvanta
