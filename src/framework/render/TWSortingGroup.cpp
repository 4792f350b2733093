/*
 * Bind only stores the values; pictures change when Apply runs, and ones added later need another
 * call.
 */
#include "framework/render/TWSortingGroup.h"

#include "engine/assets/Binder.h"
#include "engine/render/Graphic.h"

namespace solvanta {

void TWSortingGroup::Bind(Binder& bind) {
    std::string layerName;
    bind.Field("SortingLayer", layerName);
    // An empty name leaves the layer unset, and Apply then changes the order alone.
    if (!layerName.empty()) SortingLayer = Parse<Layer>(layerName);
    bind.Field("orderInLayer", orderInLayer);
}

void TWSortingGroup::Apply() {
    for (const Ref<Graphic>& graphic : Self().GetAllInChildren<Graphic>()) {
        Object& object = graphic->Self();
        if (&object == &Self()) continue;
        if (SortingLayer) object.layer = SortingLayer;
        object.order = orderInLayer;
    }
}

SOLVANTA_COMPONENT(TWSortingGroup);

}  // namespace solvanta
