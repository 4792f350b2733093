/*
 * Measures the vector back to the stored origin each frame, then turns the beam along it and
 * stretches only its width.
 */
#include "board/effects/BeamTrail.h"

#include <cmath>

#include "engine/assets/Binder.h"

namespace solvanta {

void BeamTrail::Bind(Binder& bind) {
    bind.Field("beam", beam);
}

void BeamTrail::LateUpdate() {
    const Vec2 back = origin - Self().position;
    beam->rotation = Degrees(std::atan2(back.y, back.x));
    beam->SetSize({glm::length(back), beam->Size().y});
}

SOLVANTA_COMPONENT(BeamTrail);

}  // namespace solvanta
