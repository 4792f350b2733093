/*
 * Keeps one component per run that hosts routines for code that is no component, and makes it when
 * Instance is first asked for it.
 */
#include "services/core/CoroutineManager.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::Util {

Routine RunAfter(double seconds, Action<> action) {
    co_await Seconds(seconds);
    action();
}

Ref<CoroutineManager> CoroutineManager::Instance() {
    // Held by reference: OnCreate stores the new component in this same slot, and a copy would
    // still be empty at the return.
    const auto& instance = RunState<Ref<CoroutineManager>>();
    if (!instance) Object::Create("CoroutineManager")->Add<CoroutineManager>();
    return instance;
}

void CoroutineManager::OnCreate() {
    auto& instance = RunState<Ref<CoroutineManager>>();
    if (instance) {
        Log::Error("Duplicate Coroutine Manager. " + Self().name);
        return Self().Destroy();
    }
    instance = this;
    Self().KeepAcrossScenes();
}

SOLVANTA_COMPONENT(CoroutineManager);

}  // namespace solvanta::Halvex::Util
