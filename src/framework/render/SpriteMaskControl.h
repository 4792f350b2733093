// Lets clips and buttons switch a mask on and off.
#pragma once

#include "engine/render/Graphic.h"

namespace solvanta {

class SpriteMaskControl : public Component {
public:
    void Bind(Binder& bind) override;
    void On() { mask->SetEnabled(true); }
    void Off() { mask->SetEnabled(false); }

private:
    Ref<Mask> mask;
};

}  // namespace solvanta
