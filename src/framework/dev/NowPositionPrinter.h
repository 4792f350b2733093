// For developers: keeps its object's place where a debugger can watch it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace solvanta {

class NowPositionPrinter : public Component {
public:
    Vec2 worldPos{};
    Vec2 screenPos{};

private:
    void Update() override;
};

}  // namespace solvanta
