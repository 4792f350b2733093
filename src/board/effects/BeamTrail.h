// Keeps a beam stretched from where its object started to where that is now.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class BeamTrail : public Component {
public:
    void Bind(Binder& bind) override;

    void StartHere() { origin = Self().position; }

private:
    void LateUpdate() override;

    Ref<Object> beam;  // Its pivot is on its left edge.
    Vec2 origin{};
};

}  // namespace solvanta
