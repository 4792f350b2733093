// A component that raises named events, heard only by those who listen to this very component.
#pragma once

#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

namespace solvanta {

// Listeners get the event's type, and then the payload if there is one.
template <class... Payload>
class EventDispatcherGeneric : public Component {
public:
    using ListenerDelegate = Action<const std::string&, Payload...>;

    // A listener that is there already is not added again.
    void AddEventListener(const std::string& type, ListenerDelegate listener) {
        if (!listeners[type].Contains(listener)) listeners[type].Add(std::move(listener));
    }

    void RemoveEventListener(const std::string& type, const ListenerDelegate& listener) {
        listeners[type].Remove(listener);
    }

    bool HasEventListener(const std::string& type) const {
        return listeners.contains(type) && !listeners.at(type).IsEmpty();
    }

    void DispatchEvent(const std::string& type, Payload... payload) {
        currentTarget = Self();
        listeners[type](type, payload...);
    }

    // The dispatcher's own object, from its first event on.
    Ref<Object> currentTarget;

private:
    std::map<std::string, Signal<const std::string&, Payload...>> listeners;
};

class EventDispatcher : public EventDispatcherGeneric<> {
public:
    static constexpr char CLOSE[] = "close";
    static constexpr char COMPLETE[] = "complete";
    static constexpr char SELECT[] = "select";
};

}  // namespace solvanta
