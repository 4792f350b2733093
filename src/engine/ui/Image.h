// Shows a sprite in its object's rectangle, nine-sliced when the sprite has borders.
#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace solvanta {

// Takes taps even when transparent or without a sprite.
class Image : public Graphic {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    Sprite sprite;
    bool keepAspect = false;  // Fit the sprite inside the rectangle rather than stretch it.
    bool additive = false;
    bool flipX = false;
    bool flipY = false;

    // How much of the picture shows, for gauges.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

    // Taps pass through where the sprite is less opaque than this.
    float alphaThreshold = 0;

    Image() { blocksTaps = true; }

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;
    bool Covers(Vec2 localPoint) const override;

    // Gives the object the sprite's own size.
    void SetNativeSize();

private:
    Rect Area() const;
};

// An image that lets taps through: board pieces, effects and ornaments.
class SpriteRenderer : public Image {
public:
    SpriteRenderer() { blocksTaps = false; }
};

}  // namespace solvanta
