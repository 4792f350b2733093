/*
 * Sends an object to a point through one bent waypoint, in world or local space. Both play methods
 * first let CheckSamePositionStartAndEnd deal with a move of no length, then hand the waypoint to
 * Fly.
 */
#include "framework/tween/BezierMoveTween.h"

#include "engine/assets/Binder.h"

namespace solvanta {

namespace {

// With from (0, 0), to (100, 0), height 20 and midRate 0.5, mid is (50, 0) and the result lies 20
// to one side of it. isLeft reverses the direction, and so picks the other side.
Vec2 BentMidpoint(Vec2 from, Vec2 to, float height, float midRate, bool isLeft) {
    const Vec2 mid = (from + to) * midRate;
    // Normalizing a zero vector would give NaN. This happens with from (0, 0) and midRate 1, for
    // example.
    if (mid == to) return mid;
    const Vec2 direction = glm::normalize(isLeft ? to - mid : mid - to);
    return mid + Rotated(direction * height, 90);
}

}  // namespace

void BezierMoveTween::PlayBezier(Vec2 from, Vec2 to, float height, float duration, Action<> onComplete,
                                 float midRate, bool isLeft) {
    if (CheckSamePositionStartAndEnd(from, to, duration, onComplete)) return;
    Fly(BentMidpoint(from, to, height, midRate, isLeft), to, duration, tween::Space::World, onComplete);
}

void BezierMoveTween::PlayLocalBezier(Vec2 from, Vec2 to, float height, float duration, Action<> onComplete,
                                      float midRate, bool isLeft) {
    if (CheckSamePositionStartAndEnd(from, to, duration, onComplete)) return;
    Fly(BentMidpoint(from, to, height, midRate, isLeft), to, duration, tween::Space::Local, onComplete);
}

bool BezierMoveTween::CheckSamePositionStartAndEnd(Vec2 from, Vec2 to, float duration, Action<> onComplete) {
    if (from != to) return false;
    // The completion still comes after the full duration, so callers can rely on the same timing.
    tween::Sequence(this).AppendInterval(duration).OnComplete(std::move(onComplete));
    return true;
}

void BezierMoveTween::Fly(Vec2 via, Vec2 to, float duration, tween::Space space, Action<> onComplete) {
    tween::Path(Self(), {via, to}, duration, tween::PathType::CatmullRom, space)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(onComplete));
}

SOLVANTA_COMPONENT(BezierMoveTween);

}  // namespace solvanta
