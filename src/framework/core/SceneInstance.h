// For a manager that dies with its scene, where a Singleton's would outlive it.
#pragma once

#include "engine/core/RunState.h"
#include "engine/scene/Object.h"

namespace solvanta {

// The scene's T. When it has none, a new object of that name gets a Made.
template <class T, class Made = T>
Ref<T> SceneInstance(const char* objectName) {
    auto& instance = RunState<Ref<T>>();
    if (!instance) instance = FindOfType<T>();
    if (!instance) instance = Object::Create(objectName)->Add<Made>();
    return instance;
}

}  // namespace solvanta
