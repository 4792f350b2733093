// Named signals that anybody can send and anybody can hear. Each payload type has a table of its own.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/RunState.h"
#include "engine/core/Signal.h"

namespace solvanta {

template <class T>
using SignalEvent = Signal<T>;

template <class T>
class SignalManager {
public:
    static void AddListener(std::string_view signalName, Action<T> listener) {
        RunState<SignalManager>().signals[std::string(signalName)].Add(std::move(listener));
    }

    // Removes every registration of the listener.
    static void RemoveListener(std::string_view signalName, const Action<T>& listener) {
        if (SignalEvent<T>* signal = Find(signalName)) signal->Remove(listener);
    }

    static void RemoveAllListener(std::string_view signalName) {
        if (SignalEvent<T>* signal = Find(signalName)) signal->Clear();
    }

    static void Notify(std::string_view signalName, T data) {
        if (SignalEvent<T>* signal = Find(signalName)) (*signal)(data);
    }

private:
    static SignalEvent<T>* Find(std::string_view signalName) {
        auto& signals = RunState<SignalManager>().signals;
        const auto found = signals.find(signalName);
        return found == signals.end() ? nullptr : &found->second;
    }

    std::map<std::string, SignalEvent<T>, std::less<>> signals;
};

}  // namespace solvanta
