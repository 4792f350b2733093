// An event bus whose key is the event's exact type.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/Signal.h"

namespace solvanta::Halvex::GameEvent {

struct ShowBannerEvent {};
struct HideBannerEvent {};
struct BannerLoadedEvent {};

class GameEventManager {
public:
    // Registering a handler again moves it to the end.
    template <class T>
    void RegisterEvent(const Action<const T&>& callback) {
        if (!callback) return;
        Handlers<T>().Remove(callback);
        Handlers<T>().Add(callback);
    }

    template <class T>
    void UnregisterEvent(const Action<const T&>& callback) {
        Handlers<T>().Remove(callback);
    }

    template <class T>
    void Fire(const T& eventArgs) {
        Handlers<T>()(eventArgs);
    }

private:
    template <class T>
    Signal<const T&>& Handlers() {
        std::shared_ptr<void>& handlers = _eventTable[typeid(T)];
        if (!handlers) handlers = std::make_shared<Signal<const T&>>();
        return *static_cast<Signal<const T&>*>(handlers.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> _eventTable;
};

// Templates cannot be virtual, so the one bus is its own interface.
using IGameEventManager = GameEventManager;

}  // namespace solvanta::Halvex::GameEvent
