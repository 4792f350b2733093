/*
 * Changes an object's parent, drawing order or pose directly and keeps no state of its own.
 */
#include "framework/util/SceneObjectUtil.h"

#include "engine/tween/Tween.h"

namespace solvanta::SceneObjectUtil {

void SetParentWithZeroPos(Ref<Object> object, Ref<Object> parent) {
    object->SetParentKeepingPlace(parent);
    // This must come after the change of parent, which would otherwise set a new position to keep
    // the object's place.
    object->position = {};
}

void ChangeLayer(Ref<Object> object, Layer layer, int sortingOrder) {
    object->layer = layer;
    object->order = sortingOrder;
}

void DoShakeRotationZ(Ref<Object> object, Action<> onComplete) {
    constexpr Vec2 ShakenScale{0.9f, 0.9f};
    constexpr float SwingRadians[] = {-0.5f, 0.5f, -0.25f, 0.25f, 0};
    constexpr float SwingSeconds = 0.1f;

    // Takes the resting scale while setting the smaller one; the sequence's end puts it back. The
    // five swings last half a second together.
    const Vec2 restScale = std::exchange(object->scale, ShakenScale);
    Tween shake = tween::Sequence(object);
    for (float radians : SwingRadians) shake.Append(tween::Rotate(object, Degrees(radians), SwingSeconds));
    shake.OnComplete({object, [object, restScale] { object->scale = restScale; }})
        .OnComplete(std::move(onComplete));
}

}  // namespace solvanta::SceneObjectUtil
