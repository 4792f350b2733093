/*
 * Walks the object tree with parents before children, handing down transform, alpha, clip and
 * layer, then sorts the entries by layer and order.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace solvanta {

const std::vector<DrawOrder::Entry>& DrawOrder::Collect() {
    DrawOrder& self = RunState<DrawOrder>();
    self.entries.clear();
    self.Visit(SceneRoot(), {});
    // Must be stable: equal entries keep tree order, which puts children in front of their
    // parents.
    std::ranges::stable_sort(self.entries, [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    return self.entries;
}

// The inherited entry is a copy, so changes reach descendants but not siblings.
void DrawOrder::Visit(const Object& object, Entry inherited) {
    inherited.transform = inherited.transform * object.LocalTransform();
    // Nothing below a flat transform can show, so the whole branch is left out.
    if (inherited.transform.IsFlat()) return;
    inherited.alpha *= object.alpha;
    inherited.takesTaps &= object.takesTaps;
    // An object that sets a layer but no order starts at 0 there; with neither, it keeps its
    // parent's order.
    inherited.order = object.order.value_or(object.layer ? 0 : inherited.order);
    inherited.layer = object.layer.value_or(inherited.layer);

    for (Graphic* graphic : object.graphics) {
        if (!graphic->IsEnabled()) continue;
        inherited.graphic = graphic;
        entries.push_back(inherited);
        if (graphic->ClipsChildren()) {
            // Set after the push, so the clipping graphic itself is not cut by its own window.
            const Rect window = inherited.transform.Bounds(object.LocalRect());
            inherited.clip = inherited.clip ? inherited.clip->Intersection(window) : window;
        }
    }
    for (const auto& child : object.children) {
        if (child->active) Visit(*child, inherited);
    }
}

}  // namespace solvanta
