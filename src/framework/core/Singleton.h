// The base of a manager of which there is one: the one in the scene, or else one made on first use.
#pragma once

#include "engine/core/RunState.h"
#include "engine/scene/Object.h"

namespace solvanta {

namespace detail {

// An empty object, named after the type, that outlives scenes.
Ref<Object> MakeSingletonHost(const std::type_info& type);
void LogSingleton(const std::type_info& type, std::string_view news);

}  // namespace detail

template <class T>
class Singleton : public Component {
public:
    // Empty once the app is quitting. One that was found in a scene dies with that scene.
    static Ref<T> Instance() {
        Slot& state = RunState<Slot>();
        if (state.applicationIsQuitting) {
            detail::LogSingleton(typeid(T),
                                 "is already destroyed. Returning null. Please check HasInstance first "
                                 "before accessing instance in destructor.");
            return {};
        }
        if (!state.instance) state.instance = FindOfType<T>();
        if (!state.instance) state.instance = detail::MakeSingletonHost(typeid(T))->template Add<T>();
        return state.instance;
    }

    // These never search or create, so they are safe in a destroy hook.
    static bool HasInstance() { return static_cast<bool>(RunState<Slot>().instance); }
    static bool IsDestroyed() { return !HasInstance(); }

protected:
    void OnDestroyed() override {
        RunState<Slot>().instance = {};
        detail::LogSingleton(typeid(T), "instance destroyed with the OnDestroy event");
    }

    void OnAppQuit() override {
        RunState<Slot>() = {.applicationIsQuitting = true};
        detail::LogSingleton(typeid(T), "instance destroyed with the OnApplicationQuit event");
    }

private:
    struct Slot {
        Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace solvanta
