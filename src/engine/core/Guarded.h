// The boundary between the engine and game code: an exception is logged there, and the frame goes on.
#pragma once

namespace solvanta {

// Call inside a catch block only.
void LogCurrentException();

template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace solvanta
