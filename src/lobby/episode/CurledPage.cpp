/*
 * Draws the sheet in layers: the part still lying flat with the picture, then the folded flap in
 * plain paper, then a fading shade along the crease. All three come from cutting polygons along a
 * Fold, whose position is worked out again on each draw from where the corner object is.
 */
#include "lobby/episode/CurledPage.h"

#include "engine/assets/Binder.h"
#include "engine/render/Painter.h"

namespace solvanta {
namespace {

using Polygon = std::vector<Vec2>;

// A straight line given by a point on it and a normal. The normal must have length 1, or Side is
// no longer a distance and Mirror lands in the wrong place.
struct Fold {
    Vec2 point;
    Vec2 normal;  // Towards the part that lies flat.

    float Side(Vec2 p) const { return glm::dot(p - point, normal); }
    Vec2 Mirror(Vec2 p) const { return p - 2 * Side(p) * normal; }
    Fold Reversed() const { return {point, -normal}; }
    Fold Moved(float distance) const { return {point + normal * distance, normal}; }

    // What lies on the normal's side.
    Polygon Cut(const Polygon& polygon) const {
        Polygon kept;
        for (size_t index = 0; index < polygon.size(); ++index) {
            const Vec2 from = polygon[index];
            const Vec2 to = polygon[(index + 1) % polygon.size()];
            if (Side(from) >= 0) kept.push_back(from);
            // An edge that crosses the line adds the crossing point: sides of 3 and -1 put it 3/4
            // of the way along. A corner exactly on the line gives a product of zero, so it is
            // kept once and not doubled.
            if (Side(from) * Side(to) < 0)
                kept.push_back(Lerp(from, to, Side(from) / (Side(from) - Side(to))));
        }
        return kept;
    }
};

template <class Paint>
void Fill(Painter& painter, const Sprite& sprite, const Polygon& polygon, Paint paint) {
    std::vector<Painter::Corner> corners;
    for (Vec2 point : polygon) corners.push_back(paint(point));
    painter.DrawPolygon(sprite, corners);
}

}  // namespace

void CurledPage::Bind(Binder& bind) {
    SpriteRenderer::Bind(bind);
    bind.Field("corner", corner);
    bind.Field("paper", paper);
    bind.Field("paperColor", paperColor);
    bind.Field("creaseColor", creaseColor);
    bind.Field("creaseWidth", creaseWidth);
}

void CurledPage::Draw(Painter& painter) {
    const Rect page = Self().LocalRect();
    const Vec2 lift = Self().WorldTransform().Inverse().Apply(corner->WorldPosition()) - page.min;
    // A lift close to zero has no usable direction to normalize, so the page is drawn whole.
    if (glm::length(lift) < 1) return SpriteRenderer::Draw(painter);

    // The crease runs halfway between the page's corner and its lifted place, at right angles to
    // the lift. With a lift of (100, 0) it lies 50 from the left edge, and mirroring carries the
    // corner exactly 100 across.
    const Fold fold{page.min + lift / 2.f, glm::normalize(lift)};
    const Polygon sheet{page.min, {page.max.x, page.min.y}, page.max, {page.min.x, page.max.y}};
    Fill(painter, sprite, fold.Cut(sheet), [&](Vec2 p) {
        return Painter::Corner{p, color, (p - page.min) / page.Size()};
    });

    Polygon flap = fold.Reversed().Cut(sheet);
    for (Vec2& point : flap) point = fold.Mirror(point);
    Fill(painter, paper, flap, [&](Vec2 p) { return Painter::Corner{p, paperColor}; });

    // The shade near the crease makes the flap look round.
    Fill(painter, paper, fold.Moved(creaseWidth).Reversed().Cut(flap), [&](Vec2 p) {
        return Painter::Corner{p, creaseColor.WithAlpha(1 - fold.Side(p) / creaseWidth)};
    });
}

SOLVANTA_COMPONENT(CurledPage);

}  // namespace solvanta
