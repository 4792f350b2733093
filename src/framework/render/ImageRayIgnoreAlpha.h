// Lets taps through the transparent parts of its object's image.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class ImageRayIgnoreAlpha : public Component {
public:
    float threshold = 0.5f;

    void Bind(Binder& bind) override;

protected:
    void Start() override;
};

}  // namespace solvanta
