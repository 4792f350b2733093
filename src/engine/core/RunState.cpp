#include "engine/core/RunState.h"

#include <vector>

namespace solvanta::detail {
namespace {

struct Kept {
    void** slot;
    void (*destroy)(void*);
};

std::vector<Kept>& KeptStates() {
    static std::vector<Kept> states;
    return states;
}

}  // namespace

void KeepForRun(void*& slot, void (*destroy)(void*)) {
    KeptStates().push_back({&slot, destroy});
}

void EndRun() {
    // A destructor may ask for state that is gone already; that is made anew and destroyed in its turn.
    while (!KeptStates().empty()) {
        const Kept newest = KeptStates().back();
        KeptStates().pop_back();
        newest.destroy(*newest.slot);
        *newest.slot = nullptr;
    }
}

}  // namespace solvanta::detail
