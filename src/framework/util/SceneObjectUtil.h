// Small things that are done to objects.
#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Object.h"

namespace solvanta::SceneObjectUtil {

// Keeps the object's size and angle on screen.
void SetParentWithZeroPos(Ref<Object> object, Ref<Object> parent);
void ChangeLayer(Ref<Object> object, Layer layer, int sortingOrder);

// Shrinks the object a little and rocks it from side to side.
void DoShakeRotationZ(Ref<Object> object, Action<> onComplete = {});

inline bool ISNotNull(Ref<Object> object) {
    return static_cast<bool>(object);
}
inline bool ISNull(Ref<Object> object) {
    return !object;
}

}  // namespace solvanta::SceneObjectUtil
