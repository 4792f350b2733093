// State that would otherwise be static. It is made on first use and dies with the run, so one process can
// run the game many times.
#pragma once

#include <cstddef>

namespace solvanta {
namespace detail {

void KeepForRun(void*& slot, void (*destroy)(void*));

// Destroys all run state, newest first.
void EndRun();

template <class T>
inline void* runState = nullptr;

}  // namespace detail

template <class T>
T& RunState() {
    void*& slot = detail::runState<T>;
    if (!slot) {
        slot = new T();
        detail::KeepForRun(slot, [](void* state) { delete static_cast<T*>(state); });
    }
    return *static_cast<T*>(slot);
}

}  // namespace solvanta
