/*
 * Turns the remaining time into a fixed end and back, with 0 as the least remaining.
 */
#include "lobby/mission/STMData.h"

#include <algorithm>

#include "data/time/Now.h"

namespace solvanta {

void STMData::SetEndDate() {
    stmEndDate = UnixNow() + stmRemainTime;
}

void STMData::UpdateRemainTime() {
    stmRemainTime = static_cast<int>(std::max<int64_t>(stmEndDate - UnixNow(), 0));
}

}  // namespace solvanta
