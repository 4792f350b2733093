#include "engine/render/Painter.h"

#include <algorithm>

namespace solvanta {
namespace {

uint8_t ToByte(float channel) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every vertex.
    return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

}  // namespace

void Painter::Place(const Transform& newTransform, float newAlpha, const std::optional<Rect>& newClip) {
    transform = newTransform;
    alpha = newAlpha;
    clip.reset();
    if (newClip) clip = {newClip->min, newClip->max};
}

float Painter::PixelsPerUnit() const {
    const Vec2 scale = transform.Scale();
    return pixelScale * std::max(scale.x, scale.y);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color, Blend blend, const Rect& part) {
    DrawQuad(sprite, {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, color, blend,
             part);
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color, Blend blend,
                       const Rect& part) {
    const platform::Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
    if (!sprite || tint.a == 0) return;

    // Textures run from the top, and everything else from the bottom.
    const Rect& uv = sprite->uv;
    const float left = Lerp(uv.min.x, uv.max.x, part.min.x);
    const float right = Lerp(uv.min.x, uv.max.x, part.max.x);
    const float bottom = Lerp(uv.max.y, uv.min.y, part.min.y);
    const float top = Lerp(uv.max.y, uv.min.y, part.max.y);
    const std::array<Vec2, 4> texels{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};

    constexpr std::array TwoTriangles{0, 1, 2, 0, 2, 3};
    BatchFor(sprite->texture, blend).indexCount += TwoTriangles.size();
    const int first = static_cast<int>(list.vertices.size());
    for (int corner : TwoTriangles) list.indices.push_back(first + corner);
    for (size_t corner = 0; corner < corners.size(); ++corner) {
        list.vertices.push_back({transform.Apply(corners[corner]), tint, texels[corner]});
    }
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners) {
    if (!sprite || corners.size() < 3) return;

    platform::DrawList::Batch& batch = BatchFor(sprite->texture, Blend::Normal);
    const int first = static_cast<int>(list.vertices.size());
    for (int third = 2; third < std::ssize(corners); ++third) {
        list.indices.insert(list.indices.end(), {first, first + third - 1, first + third});
        batch.indexCount += 3;
    }
    const Rect& uv = sprite->uv;
    for (const auto& [position, color, part] : corners) {
        const platform::Pixel tint{ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a * alpha)};
        const Vec2 texel{Lerp(uv.min.x, uv.max.x, part.x), Lerp(uv.max.y, uv.min.y, part.y)};
        list.vertices.push_back({transform.Apply(position), tint, texel});
    }
}

platform::DrawList::Batch& Painter::BatchFor(const std::shared_ptr<platform::Texture>& texture, Blend blend) {
    if (!list.batches.empty()) {
        platform::DrawList::Batch& last = list.batches.back();
        if (last.texture == texture && last.blend == blend && last.clip == clip) return last;
    }
    list.batches.push_back({texture, blend, clip, static_cast<int>(list.indices.size()), 0});
    return list.batches.back();
}

}  // namespace solvanta
