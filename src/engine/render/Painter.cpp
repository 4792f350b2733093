/*
 * Turns sprites and polygons into one list of vertices, indices and batches. Place sets the
 * transform, alpha and clip for the draws that follow, so it comes before each graphic's shapes.
 * Each draw appends its corners, and AddShape then asks BatchFor for a batch and inserts the
 * triangles there. Footprints run parallel to the batches and record the area each one covers.
 */
#include "engine/render/Painter.h"

#include <algorithm>

namespace solvanta {
namespace {

// Clamps, then rounds to nearest: 0.5 becomes 128, and 1.7 becomes 255.
uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

Rect Joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void Painter::Place(const Transform& newTransform, float newAlpha, const std::optional<Rect>& newClip) {
    transform = newTransform;
    alpha = newAlpha;
    // Tells Footprint where one graphic ends and the next begins.
    ++graphicCount;
    clip.reset();
    if (newClip) clip = {newClip->min, newClip->max};
}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = transform.Scale();
    // The larger scale counts, so a stretched graphic gets enough pixels along both axes.
    return pixelScale * std::max(scale.x, scale.y);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color, Blend blend, const Rect& part) {
    DrawQuad(sprite, {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color, blend,
             part);
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color, Blend blend,
                       const Rect& part) {
    const platform::Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
    // A quad too faint to reach an alpha of 1 in 255 adds no vertices or batch.
    if (!sprite || tint.a == 0) return;

    // Textures run from the top, and everything else from the bottom.
    const Rect& uv = sprite->uv;
    const float left = Lerp(uv.min.x, uv.max.x, part.min.x);
    const float right = Lerp(uv.min.x, uv.max.x, part.max.x);
    // With uv.y from 0.25 to 0.5 and the full part, bottom is 0.5 and top is 0.25.
    const float bottom = Lerp(uv.max.y, uv.min.y, part.min.y);
    const float top = Lerp(uv.max.y, uv.min.y, part.max.y);
    const std::array<Vec2, 4> texels{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};

    const size_t first = list.vertices.size();
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        // Corners are transformed here, so shapes with different transforms can share a batch.
        list.vertices.push_back({transform.Apply(corners[corner]), tint, texels[corner]});
    }
    AddShape(first, sprite->texture, blend);
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners) {
    // Fewer than three corners make no triangle, and AddShape relies on having at least three.
    if (!sprite || corners.size() < 3) return;

    const size_t first = list.vertices.size();
    const Rect& uv = sprite->uv;
    for (const auto& [position, color, part] : corners) {
        const platform::Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a * alpha)};
        const Vec2 texel{Lerp(uv.min.x, uv.max.x, part.x), Lerp(uv.max.y, uv.min.y, part.y)};
        list.vertices.push_back({transform.Apply(position), tint, texel});
    }
    AddShape(first, sprite->texture, Blend::Normal);
}

// Draws the new vertices as a fan around the first one, so corners must come in order around a
// convex outline.
void Painter::AddShape(size_t firstVertex, const std::shared_ptr<platform::Texture>& texture, Blend blend) {
    const auto vertices = std::span(list.vertices).subspan(firstVertex);
    // Bounds are taken after the transform, so a rotated shape counts with its upright box.
    Rect area{vertices[0].position, vertices[0].position};
    for (const platform::Vertex& vertex : vertices) area = Joined(area, {vertex.position, vertex.position});

    const size_t chosen = BatchFor(area, texture, blend);
    footprints[chosen].Add(area, graphicCount);

    platform::DrawList::Batch& batch = list.batches[chosen];
    const int first = static_cast<int>(firstVertex);
    const int added = 3 * (static_cast<int>(vertices.size()) - 2);
    // Goes in at the end of the chosen batch, so each batch stays one unbroken run of indices.
    // Every new index starts as the first vertex, and the loop adds the offsets: a quad from
    // vertex 8 gives 8 9 10 and 8 10 11.
    auto index =
        list.indices.insert(list.indices.begin() + batch.firstIndex + batch.indexCount, added, first);
    for (int third = 2; third < std::ssize(vertices); ++third, index += 3) {
        index[1] += third - 1;
        index[2] += third;
    }
    batch.indexCount += added;
    // The insertion pushed the runs of later batches back by as much.
    for (auto& later : std::span(list.batches).subspan(chosen + 1)) later.firstIndex += added;
}

// A shape may join an earlier batch if nothing drawn since lies under it. So a column of buttons, each with a
// face, an icon and a label, costs three batches rather than three a button.
size_t Painter::BatchFor(const Rect& area, const std::shared_ptr<platform::Texture>& texture, Blend blend) {
    size_t earliest = list.batches.size();
    for (size_t index = earliest; index-- > 0;) {
        const platform::DrawList::Batch& batch = list.batches[index];
        // Checked before the overlap: a matching batch that lies under the shape can still take
        // it, as the shape is drawn after what is already there. The walk then ends, because going
        // further back would put the shape beneath that batch.
        if (batch.texture == texture && batch.blend == blend && batch.clip == clip) earliest = index;
        if (footprints[index].Overlaps(area)) break;
    }
    if (earliest == list.batches.size()) {
        list.batches.push_back({texture, blend, clip, static_cast<int>(list.indices.size()), 0});
        // Added together with the batch, as both lists share their indices.
        footprints.emplace_back();
    }
    return earliest;
}

bool Painter::Footprint::Overlaps(const Rect& area) const {
    return std::ranges::any_of(areas, [&](const Rect& each) { return !each.Intersection(area).IsEmpty(); });
}

// Shapes of one graphic share a single rectangle, which keeps the list short. It may cover gaps
// between them; that can cost an extra batch but does not upset the drawing order.
void Painter::Footprint::Add(const Rect& area, int graphic) {
    if (std::exchange(lastGraphic, graphic) == graphic) {
        areas.back() = Joined(areas.back(), area);
    } else {
        areas.push_back(area);
    }
}

}  // namespace solvanta
