/*
 * Changes its object's scale by steps, either through SetVal or when Update sees a new deltaF.
 */
#include "framework/tween/UIZoom.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void UIZoom::Bind(Binder& bind) {
    bind.Field("zoomSpeed", zoomSpeed);
    bind.Field("maxZoom", maxZoom);
    bind.Field("deltaF", deltaF);
    bind.Handler("SetVal", &UIZoom::SetVal);
}

void UIZoom::SetVal(float fVal) {
    // From scale 1 at speed 0.1, a value of 3 gives 1.3, while 200 stops at maxZoom, 10.
    Self().scale = glm::clamp(Self().scale + zoomSpeed * fVal, initialScale, initialScale * maxZoom);
}

void UIZoom::Update() {
    if (std::exchange(fFormerValue, deltaF) != deltaF) SetVal(deltaF);
}

SOLVANTA_COMPONENT(UIZoom);

}  // namespace solvanta
