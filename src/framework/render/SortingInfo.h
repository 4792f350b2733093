// Where an object was in the drawing order, so that it can be put back after being raised.
#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace solvanta {

struct SortingInfo {
    // What is not set was inherited from the parent.
    std::optional<Layer> sortingLayerID;
    std::optional<int> orderInLayer;

    static SortingInfo Of(const Object& object) { return {object.layer, object.order}; }

    void Restore(Object& object) const {
        object.layer = sortingLayerID;
        object.order = orderInLayer;
    }
};

}  // namespace solvanta
