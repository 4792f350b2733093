/*
 * Gives each Tracked a slot in a shared table and a fresh id written there. A handle is alive
 * while its slot still holds its id, so clearing or reusing the slot empties the old handles at
 * once.
 */
#include "engine/core/Ref.h"

#include <vector>

#include "engine/core/TypeName.h"

namespace solvanta {
namespace {

struct Slots {
    std::vector<uint64_t> ids{0};
    std::vector<uint32_t> free;
    uint64_t lastId = 0;
};

// Never destroyed, because tracked things may outlive every other static.
Slots& AllSlots() {
    static Slots* slots = new Slots();
    return *slots;
}

uint64_t noIds = 0;  // NOLINT(*-non-const-global-variables)

}  // namespace

uint64_t* detail::liveIds = &noIds;  // NOLINT(*-non-const-global-variables)

void detail::ThrowEmptyRef(const std::type_info& type) {
    throw EmptyRefError("Use of an empty handle: " + TypeName(type));
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        // The new slot's index is the size before the table grows.
        slots.free.push_back(static_cast<uint32_t>(slots.ids.size()));
        slots.ids.push_back(0);
        // Growth may move the table, and IsAlive reads through this pointer.
        detail::liveIds = slots.ids.data();
    }
    handle = {++slots.lastId, slots.free.back()};
    slots.free.pop_back();
    slots.ids[handle.slot] = handle.id;
}

void Tracked::Expire() {
    // A second call, as from the base destructor, must not free the slot twice.
    if (!handle.IsAlive()) return;
    AllSlots().ids[handle.slot] = 0;
    AllSlots().free.push_back(handle.slot);
}

}  // namespace solvanta
