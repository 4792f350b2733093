/*
 * Draws a sprite in a rectangle laid around its object's pivot, either as one piece or as nine
 * cells whose borders keep their shape. Draw and Covers both take that rectangle from Area, so
 * picture and hit test agree on size and place. Fill trims only what is drawn; Covers goes by the
 * whole area.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/Binder.h"
#include "engine/render/Painter.h"

namespace solvanta {
namespace {

bool IsSliced(const Sprite& sprite) {
    const Sprite::Slice& slice = sprite->slice;
    return slice.left + slice.right + slice.top + slice.bottom > 0;
}

Rect Filled(Rect rect, float fill, Image::FillFrom from) {
    const int axis = from == Image::FillFrom::Left || from == Image::FillFrom::Right ? 0 : 1;
    // A width of 200 filled to 0.25 from the left lacks 150, which comes off the right edge. Fills
    // above 1 count as 1.
    const float missing = rect.Size()[axis] * (1 - std::min(fill, 1.f));
    if (from == Image::FillFrom::Left || from == Image::FillFrom::Bottom) {
        rect.max[axis] -= missing;
    } else {
        rect.min[axis] += missing;
    }
    return rect;
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Rect& area, Vec2 mirror, Color color,
                Blend blend) {
    const Vec2 low(sprite->slice.left, sprite->slice.bottom);
    const Vec2 high(sprite->slice.right, sprite->slice.top);

    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(low + high, Vec2(1));
    // Borders of 20 and 20 in a width of 30 give 0.75, so each is drawn 15 wide if the height
    // allows.
    const float shrink = std::min({1.f, room.x, room.y});

    std::array<Vec2, 4> places{area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // Mirroring moves the places and leaves the texture parts alone, so each border changes sides
    // together with its picture.
    for (Vec2& place : places) place = area.Centre() + (place - area.Centre()) * mirror;
    const std::array<Vec2, 4> parts{Vec2(0), low / sprite->size, 1.f - high / sprite->size, Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect cell{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            // Compares with 0 exactly, because mirrored cells have negative sizes and must still
            // be drawn.
            if (cell.Size().x == 0 || cell.Size().y == 0) continue;
            painter.DrawSprite(sprite, cell, color, blend,
                               {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

}  // namespace

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Optional("sprite", sprite);
    bind.Field("keepAspect", keepAspect);
    bind.Field("additive", additive);
    bind.Field("flipX", flipX);
    bind.Field("flipY", flipY);
    bind.Field("fill", fill);
    bind.Choice("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
    // Comes after the sprite is bound, since the native size is read from it.
    if (bind.Element() && Self().Size() == Vec2()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (sprite) Self().SetSize(sprite.Size());
}

Rect Image::Area() const {
    const Object& object = Self();
    Vec2 size = object.Size();
    if (sprite && size == Vec2()) size = sprite.Size();
    // The smaller ratio makes the sprite fit inside: 100 by 50 in 200 by 200 is scaled by 2 to 200
    // by 100.
    if (sprite && keepAspect)
        size = sprite.Size() * std::min(size.x / sprite.Size().x, size.y / sprite.Size().y);
    return {-object.pivot * size, (1.f - object.pivot) * size};
}

void Image::Draw(Painter& painter) {
    if (!sprite || fill <= 0) return;
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    const Rect area = Filled(Area(), fill, fillFrom);
    // The cells are laid out in the trimmed area, so a partly filled bar keeps both its end
    // borders.
    if (IsSliced(sprite))
        return DrawSliced(painter, sprite, area, {flipX ? -1 : 1, flipY ? -1 : 1}, color, blend);

    // The texture is cut by the same share as the area, so filling reveals the picture without
    // squeezing it.
    Rect part = Filled({{0, 0}, {1, 1}}, fill, fillFrom);
    // Swapped ends make the part run backwards: 0 to 0.25 becomes 1 to 0.75.
    if (flipX) part = {{1 - part.min.x, part.min.y}, {1 - part.max.x, part.max.y}};
    if (flipY) part = {{part.min.x, 1 - part.min.y}, {part.max.x, 1 - part.max.y}};
    painter.DrawSprite(sprite, area, color, blend, part);
}

bool Image::Covers(Vec2 localPoint) const {
    const Rect area = Area();
    // The empty case must leave here, before the division by the size.
    if (area.IsEmpty() || !area.Contains(localPoint)) return false;
    if (alphaThreshold <= 0 || !sprite) return true;

    Vec2 part = (localPoint - area.min) / area.Size();
    // Texture rows count downwards and local y upwards, so y is turned over unless flipY cancels
    // that.
    part = {flipX ? 1 - part.x : part.x, flipY ? part.y : 1 - part.y};
    const platform::Bitmap& pixels = sprite->texture->Pixels();
    const Vec2 pageSize(pixels.width, pixels.height);
    // The clamp keeps the far edge on the last texel: 256 becomes 255 on a page 256 wide.
    const Vec2 texel =
        glm::clamp((sprite->uv.min + part * sprite->uv.Size()) * pageSize, Vec2(0), pageSize - 1.f);
    // The threshold is a share of full alpha: 0.5 means 127.5, so 128 counts as a hit.
    return pixels.At(static_cast<int>(texel.x), static_cast<int>(texel.y)).a >= alphaThreshold * 255;
}

SOLVANTA_COMPONENT(Image);
SOLVANTA_COMPONENT(SpriteRenderer);

}  // namespace solvanta
