/*
 * Places an earned icon at a random point near its origin, lets it drift to another and then flies
 * it to the target. The first ShowEarnEffect sets the sprite and hands on to the second with the
 * bound radius. The sequence is tied to the object, through which Cancel reaches it.
 */
#include "shop/goods/Goods.h"

#include <cmath>
#include <numbers>

#include "engine/Prelude.h"
#include "engine/core/Random.h"

namespace solvanta {
namespace {

Vec2 PointInUnitCircle() {
    const float angle = Random::Shared().Range(0.f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre. A draw of 0.25 gives distance 0.5, and a quarter of the area lies within that.
    return std::sqrt(Random::Shared().Range(0.f, 1.f)) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void Goods::Bind(Binder& bind) {
    bind.Field("renderer", renderer);
    bind.Field("aroundRadius", aroundRadius);
}

void Goods::ShowEarnEffect(Sprite sprite, Vec2 from, Vec2 to, float moveAroundSpeed, float moveToSpeed,
                           Action<> OnAquire) {
    renderer->sprite = std::move(sprite);
    ShowEarnEffect(from, to, moveAroundSpeed, moveToSpeed, aroundRadius, std::move(OnAquire));
}

void Goods::ShowEarnEffect(Vec2 from, Vec2 to, float moveAroundSpeed, float moveToSpeed, float radius,
                           Action<> OnAquire) {
    // Scales the radius by the object and all its parents: 30 under two scales of 0.5 becomes 7.5.
    for (Ref<Object> each = Self(); each; each = each->Parent()) radius *= each->scale.x;
    const Vec2 start = from + PointInUnitCircle() * radius;
    Self().SetWorldPosition(start);
    tween::Sequence(Self())
        .Append(
            tween::Move(Self(), start + PointInUnitCircle() * radius, moveAroundSpeed, tween::Space::World)
                .SetEase(Ease::InOutQuad))
        .Append(tween::Move(Self(), to, moveToSpeed, tween::Space::World).SetEase(Ease::InSine))
        .OnComplete(std::move(OnAquire));
}

void Goods::Cancel() {
    tween::CompleteAll(Self());
}

SOLVANTA_COMPONENT(Goods);

}  // namespace solvanta
