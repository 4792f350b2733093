/*
 * Choose picks the slots on offer by priority, and Spread then works on plain positions, with no
 * knowledge of slots. Neither keeps state between calls.
 */
#include "lobby/episode/SlotOffers.h"

#include <algorithm>
#include <cmath>

#include "lobby/episode/DecorationItemSlot.h"

namespace solvanta::SlotOffers {
namespace {

constexpr size_t MostOffers = 3;
// Icons are pushed towards 150 but only when nearer than 145, so small later shifts do not set off
// another push.
constexpr float LeastDistance = 145;
constexpr float WantedDistance = 150;

// The steps are not along the line between two icons, so nothing promises that three ever come to rest.
constexpr int MostPasses = 1000;

// A slot waits while an unbuilt slot with priority_2 of 0 shares its priority_1: (4, 2) waits for
// (4, 0). A group without such a lead does not wait.
bool WaitsForLead(const DecorationItemSlot& slot, const std::vector<DecorationItemSlot>& slots) {
    return slot.priority_2 != 0 && std::ranges::any_of(slots, [&](const DecorationItemSlot& lead) {
               return !lead.IsBuilt() && lead.priority_2 == 0 && lead.priority_1 == slot.priority_1;
           });
}

bool CheckAndMoveSlotPosition(Vec2& a, Vec2& b) {
    const float distance = glm::distance(a, b);
    if (distance >= LeastDistance) return false;

    // The slope itself serves as the angle. Episodes are laid out for where this leaves their icons.
    const Vec2 gap = glm::max(glm::abs(a - b), Vec2(1));
    const float slope = gap.y / gap.x;
    // Each icon takes half of the missing distance. Icons at (0, 0) and (100, 0) move about 25
    // each, ending 150 apart. The signs are dropped here because the comparisons below decide the
    // direction.
    Vec2 step = glm::abs(Vec2(std::cos(slope), std::sin(slope)) * (WantedDistance - distance) / 2.f);
    if (a.x < b.x) step.x = -step.x;
    if (a.y < b.y) step.y = -step.y;
    a += step;
    b -= step;
    return true;
}

}  // namespace

std::vector<int> Choose(const std::vector<DecorationItemSlot>& slots) {
    std::vector<const DecorationItemSlot*> candidates;
    for (const DecorationItemSlot& slot : slots) {
        if (!slot.IsBuilt() && !WaitsForLead(slot, slots)) candidates.push_back(&slot);
    }
    std::ranges::stable_sort(candidates, {}, [](const DecorationItemSlot* slot) {
        return std::pair(slot->priority_1, slot->priority_2);
    });

    std::vector<int> offers;
    for (const DecorationItemSlot* slot : candidates) {
        offers.push_back(slot->slotID);
        // Only a demolition at the front is offered alone; one further back is offered beside the
        // others.
        if (candidates.front()->IsDemolitionSlot() || offers.size() == MostOffers) break;
    }
    return offers;
}

void Spread(std::vector<Vec2>& positions) {
    bool moved = true;
    // Separating one pair can crowd another, so passes repeat until one moves nothing.
    for (int pass = 0; moved && pass < MostPasses; ++pass) {
        moved = false;
        for (size_t a = 0; a < positions.size(); ++a) {
            for (size_t b = a + 1; b < positions.size(); ++b) {
                moved |= CheckAndMoveSlotPosition(positions[a], positions[b]);
            }
        }
    }
}

}  // namespace solvanta::SlotOffers
