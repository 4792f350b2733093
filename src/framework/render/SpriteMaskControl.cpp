/*
 * Binds the mask and registers both switches under string names, which are separate from the C++
 * method names.
 */
#include "framework/render/SpriteMaskControl.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void SpriteMaskControl::Bind(Binder& bind) {
    bind.Field("mask", mask);
    bind.Handler("On", &SpriteMaskControl::On);
    bind.Handler("Off", &SpriteMaskControl::Off);
}

SOLVANTA_COMPONENT(SpriteMaskControl);

}  // namespace solvanta
