// The kinds of tween that Tween.h offers.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Route.h"
#include "engine/tween/TweenState.h"

namespace solvanta::tween {
namespace {

// Begin runs on the first tick and only while the target lives, and so does what it returns.
Tween Start(Target target, float seconds, std::function<TweenState::Apply()> begin) {
    return RunState<TweenPlayer>().Start(target.handle, seconds, std::move(begin));
}

// The field is part of the target, so it lives as long as the tween.
template <class Owner, class T, class Select>
Tween Change(const Ref<Owner>& owner, T to, float seconds, Select select) {
    // The field is looked up and its value copied on the first tick, so a tween appended to a
    // sequence starts from where the part before it left the field.
    return Start(owner, seconds, [=] {
        T& field = select(*owner);
        return [&field, from = field, to](float t) { field = Lerp(from, to, t); };
    });
}

Vec2 PlaceOf(const Object& object, Space space) {
    return space == Space::World ? object.WorldPosition() : object.position;
}

// A world place is converted anew on each call, so a World motion does not assume that the parent
// stands still.
void Put(Object& object, Vec2 place, Space space) {
    object.position = space == Space::World ? object.PositionFor(place) : place;
}

Tween Punch(const Ref<Object>& object, Vec2 Object::*member, Vec2 punch, float seconds, int vibrations,
            float elasticity) {
    // Each swing is half a sine wave. 10 vibrations over 0.5 seconds make 5 swings, and very short
    // punches still get 2, one to each side.
    const float swings = std::max(2.f, std::floor(vibrations * seconds));
    const auto begin = [=] {
        Vec2& field = (*object).*member;
        return [=, &field, rest = field](float t) {
            // The factor 1 - t * t is exactly 0 at t = 1, so the field ends on its rest value
            // whatever rounding the sine brings.
            const float swing = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - t * t);
            // Elasticity scales only the swings against the punch: at 0 the field never passes
            // behind its rest value.
            field = rest + punch * (swing < 0 ? swing * elasticity : swing);
        };
    };
    // The formula does its own fading; the default OutQuad would crowd the swings together at the
    // start.
    return Start(object, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Ref<Object> object, Vec2 to, float seconds, Space space) {
    // Does not use Change, because a world place is computed and there is no field to refer to.
    return Start(object, seconds, [=] {
        return [=, from = PlaceOf(*object, space)](float t) { Put(*object, Lerp(from, to, t), space); };
    });
}

Tween MoveX(Ref<Object> object, float to, float seconds) {
    // Writes x alone, so a MoveY on the same object can run beside it.
    return Change(object, to, seconds, [](Object& o) -> float& { return o.position.x; });
}

Tween MoveY(Ref<Object> object, float to, float seconds) {
    return Change(object, to, seconds, [](Object& o) -> float& { return o.position.y; });
}

Tween Scale(Ref<Object> object, Vec2 to, float seconds) {
    // For a data member, std::mem_fn returns a reference to it, which Change can write through.
    return Change(object, to, seconds, std::mem_fn(&Object::scale));
}

Tween Scale(Ref<Object> object, float to, float seconds) {
    // The target is an absolute scale and not a factor: 1.2 ends at 1.2 whatever the start was.
    return Scale(object, Vec2(to), seconds);
}

Tween ScaleX(Ref<Object> object, float to, float seconds) {
    return Change(object, to, seconds, [](Object& o) -> float& { return o.scale.x; });
}

Tween ScaleY(Ref<Object> object, float to, float seconds) {
    return Change(object, to, seconds, [](Object& o) -> float& { return o.scale.y; });
}

Tween Rotate(Ref<Object> object, float toDegrees, float seconds) {
    // Degrees are blended as plain numbers, without wrapping: from 350 to 10 the object turns back
    // through 180.
    return Change(object, toDegrees, seconds, std::mem_fn(&Object::rotation));
}

Tween Resize(Ref<Object> object, Vec2 to, float seconds) {
    return Start(object, seconds,
                 [=] { return [=, from = object->Size()](float t) { object->SetSize(Lerp(from, to, t)); }; });
}

Tween Fade(Ref<Object> object, float toAlpha, float seconds) {
    return Change(object, toAlpha, seconds, std::mem_fn(&Object::alpha));
}

Tween FadeColor(Ref<Graphic> graphic, float toAlpha, float seconds) {
    return Change(graphic, toAlpha, seconds, [](Graphic& g) -> float& { return g.color.a; });
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
    // Writes the whole colour with its alpha, so beside a FadeColor on the same graphic the one
    // that ticks later wins.
    return Change(graphic, to, seconds, std::mem_fn(&Graphic::color));
}

Tween Jump(Ref<Object> object, Vec2 to, float height, int jumps, float seconds, Space space) {
    const auto begin = [=] {
        return [=, from = PlaceOf(*object, space)](float t) {
            // Each hop is the parabola 4h(1 - h), which peaks at 1 halfway. With 2 jumps, t = 0.25
            // gives h = 0.5 and the full height; at t = 1 the fraction is 0, so the object lands
            // on the goal.
            const float hop = glm::fract(t * static_cast<float>(jumps));
            Put(*object, Lerp(from, to, t) + Vec2(0, height * 4 * hop * (1 - hop)), space);
        };
    };
    return Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Path(Ref<Object> object, std::vector<Vec2> points, float seconds, PathType type, Space space,
           Action<int> onWaypoint) {
    return Start(object, seconds, [=, points = std::move(points)] {
        // The route is built on the first tick from where the object is then. The lambda is
        // mutable because announced, the next waypoint to report, lives in it.
        return [=, route = Route(PlaceOf(*object, space), points, type), announced = 0](float t) mutable {
            // The object is moved first, so listeners find it in its new place. A frame that goes
            // from waypoint 1 to 3 reports 2 and then 3.
            Put(*object, route.PlaceAt(t), space);
            while (announced <= route.LastWaypointAt(t)) onWaypoint(announced++);
        };
    });
}

Tween PunchScale(Ref<Object> object, Vec2 punch, float seconds, int vibrations, float elasticity) {
    return Punch(object, &Object::scale, punch, seconds, vibrations, elasticity);
}

Tween PunchPosition(Ref<Object> object, Vec2 punch, float seconds, int vibrations, float elasticity) {
    return Punch(object, &Object::position, punch, seconds, vibrations, elasticity);
}

Tween Shake(Ref<Object> object, Vec2 strength, float seconds, int vibrations) {
    const auto begin = [=] {
        // At least 2 jolts, even where 10 vibrations over 0.1 seconds would give 1.
        const int count = std::max(2, static_cast<int>(vibrations * seconds));
        // Seeded with the count alone, so shakes with equal counts take the same directions.
        Random chance(static_cast<uint64_t>(count));
        std::vector<Vec2> jolts;
        float angle = 0;
        for (int jolt = 0; jolt < count; ++jolt) {
            angle += chance.Range(110.f, 250.f);  // Roughly back the way it came.
            // With 10 jolts the strength falls from 1 to 0.1 in steps of 0.1; the resting place
            // added after the loop is the last stop.
            const float fading = 1 - static_cast<float>(jolt) / static_cast<float>(count);
            jolts.push_back(object->position + Rotated({fading, 0}, angle) * strength);
        }
        jolts.push_back(object->position);
        // Route shares out progress by length, so a shorter jolt also takes less of it.
        return [=, route = Route(object->position, jolts, PathType::Linear)](float t) {
            object->position = route.PlaceAt(t);
        };
    };
    return Start(object, seconds, begin);
}

Tween Value(Target target, float from, float to, float seconds, Action<float> setter) {
    // Here the start value is fixed when the tween is made, not read on the first tick.
    return Start(target, seconds, [=] { return [=](float t) { setter(Lerp(from, to, t)); }; });
}

}  // namespace solvanta::tween
