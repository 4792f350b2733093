/*
 * Hands the settings that Graphic itself holds to a Binder by name.
 */
#include "engine/render/Graphic.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void Graphic::Bind(Binder& bind) {
    bind.Field("color", color);
    bind.Field("blocksTaps", blocksTaps);
}

SOLVANTA_COMPONENT(Mask);

}  // namespace solvanta
