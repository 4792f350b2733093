// An earned icon that drifts about for a moment and then flies to its target.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Image;

class Goods : public Component {
public:
    void Bind(Binder& bind) override;

    // The points are on the screen, and the two speeds are the seconds that each move takes.
    void ShowEarnEffect(Sprite sprite, Vec2 from, Vec2 to, float moveAroundSpeed, float moveToSpeed,
                        Action<> OnAquire);
    void ShowEarnEffect(Vec2 from, Vec2 to, float moveAroundSpeed, float moveToSpeed, float radius,
                        Action<> OnAquire);

    // Jumps to the end of the flight.
    void Cancel();

private:
    Ref<Image> renderer;
    float aroundRadius = 30;
};

}  // namespace solvanta
