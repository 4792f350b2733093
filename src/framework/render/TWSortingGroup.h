// Gives every picture below its object one layer and order.
#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace solvanta {

class TWSortingGroup : public Component {
public:
    // Changes show after Apply. Without a layer, the pictures stay on the one they are on.
    std::optional<Layer> SortingLayer;
    int orderInLayer = 0;

    void Bind(Binder& bind) override;

    // Leaves the group's own object alone.
    void Apply();
};

}  // namespace solvanta
