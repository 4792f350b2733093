// The graphics of the active scene from back to front, with what each inherits. Drawing and hit tests share
// it, so that what looks topmost is topmost.
#pragma once

#include "engine/render/Graphic.h"

namespace solvanta {

class DrawOrder {
public:
    struct Entry {
        Graphic* graphic = nullptr;
        Transform transform;
        std::optional<Rect> clip;
        float alpha = 1;
        Layer layer = Layer::World;
        int order = 0;
        bool takesTaps = true;
    };

    // Valid until the next call or the next change to the tree.
    static const std::vector<Entry>& Collect();

private:
    void Visit(const Object& object, Entry inherited);

    std::vector<Entry> entries;
};

}  // namespace solvanta
