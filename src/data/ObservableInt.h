// A number that screens can follow and that records store, as {"value": n}.
#pragma once

#include "engine/core/Signal.h"

namespace solvanta {

struct ObservableInt : Observable<int> {
    template <class Visitor>
    void VisitFields(Visitor& visitor) {
        int stored = Value();
        visitor("value", stored);
        Set(stored);
    }
};

}  // namespace solvanta
