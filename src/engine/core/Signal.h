// An ordered list of listeners, and a value that tells its listeners when it changes.
#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Guarded.h"

namespace solvanta {

template <class... Args>
class Signal {
public:
    using Listener = Action<Args...>;

    void Add(Listener listener) {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }

    // Removes every registration of the listener.
    void Remove(const Listener& listener) { std::erase(listeners, listener); }
    void Clear() { listeners.clear(); }

    bool Contains(const Listener& listener) const {
        for (const Listener& each : listeners) {
            if (each == listener) return true;
        }
        return false;
    }

    bool IsEmpty() const {
        for (const Listener& each : listeners) {
            if (each) return false;
        }
        return true;
    }

    // Calls those who were listening when the call began. One that throws does not stop the others.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector<Listener>(listeners)) {
            Guarded([&] { listener(args...); });
        }
    }

private:
    std::vector<Listener> listeners;
};

template <class T>
class Observable {
public:
    Observable(T value = {}) : value(std::move(value)) {}

    const T& Value() const { return value; }
    void Set(T next) {
        if (next == value) return;
        value = std::move(next);
        changed(value);
    }

    // The listener hears the present value at once.
    void Subscribe(Action<T> listener) {
        changed.Add(listener);
        listener(value);
    }
    void Unsubscribe(const Action<T>& listener) { changed.Remove(listener); }

private:
    T value;
    Signal<T> changed;
};

}  // namespace solvanta
