// What a Graphic draws with: appends textured quads to the frame's draw list, batching as it goes.
#pragma once

#include <array>
#include <span>

#include "engine/render/Sprite.h"
#include "platform/Display.h"

namespace solvanta {

using platform::Blend;

class Painter {
public:
    // Draws over whatever the list holds already.
    Painter(platform::DrawList& list, float pixelScale)
        : list(list), pixelScale(pixelScale), footprints(list.batches.size(), {{Rect::Screen()}, -1}) {}

    // The space, opacity and clip of what is drawn next.
    void Place(const Transform& newTransform, float newAlpha, const std::optional<Rect>& newClip);
    const Transform& CurrentTransform() const { return transform; }

    // Device pixels to one unit of the current space.
    float PixelsPerUnit() const;

    // The part of the sprite, from (0, 0) at its bottom left to (1, 1), stretched over the area.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color, Blend blend = Blend::Normal,
                    const Rect& part = {{0, 0}, {1, 1}});

    // Corners run bottom left, bottom right, top right, top left.
    void DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color,
                  Blend blend = Blend::Normal, const Rect& part = {{0, 0}, {1, 1}});

    struct Corner {
        Vec2 position;
        Color color;
        Vec2 part{0.5f, 0.5f};  // The point of the sprite that shows here.
    };

    // Any convex shape, with colours that blend from corner to corner.
    void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners);

private:
    // What a batch covers of the screen: a rectangle for each graphic in it.
    struct Footprint {
        std::vector<Rect> areas;
        int lastGraphic = -1;

        bool Overlaps(const Rect& area) const;
        void Add(const Rect& area, int graphic);
    };

    // Makes triangles of the convex shape whose vertices are the list's last, from that one on.
    void AddShape(size_t firstVertex, const std::shared_ptr<platform::Texture>& texture, Blend blend);
    size_t BatchFor(const Rect& area, const std::shared_ptr<platform::Texture>& texture, Blend blend);

    platform::DrawList& list;
    float pixelScale;
    Transform transform;
    float alpha = 1;
    std::optional<platform::DrawList::Clip> clip;
    std::vector<Footprint> footprints;
    int graphicCount = 0;
};

}  // namespace solvanta
