// Turns the moves and specials left over from a cleared level into its coins.
#pragma once

#include <array>
#include <map>

#include "framework/events/EventDispatcher.h"

namespace solvanta {

// A table of coin multipliers by the moves left.
struct FinaleCoinDB {
    static constexpr int MAX_MOVES = 16;

    int GetCoin(int moves) const { return DicRemainMoveMultiPle.at(std::min(moves, MAX_MOVES)) * moves; }

    std::map<int, int> DicRemainMoveMultiPle;
};

class FinaleController : public EventDispatcher {
public:
    static constexpr char ON_COMPLETE_FINALE[] = "on_complete_finale";

    // Returns the coins. The completion event is dispatched inside the call.
    int StartFinale();

    // Rockets, TNT, UFOs, and a fourth count that the server expects and that is always 0.
    const std::array<int, 4>& GetRemainSpecialBlocks() const { return remainSpecialBlocks; }

private:
    std::array<int, 4> remainSpecialBlocks{};
};

}  // namespace solvanta
