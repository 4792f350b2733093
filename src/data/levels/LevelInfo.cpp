/*
 * Puts a level's number, version and mode into one line of text.
 */
#include "data/levels/LevelInfo.h"

#include <fmt/format.h>

namespace solvanta {

std::string LevelInfo::ToString() const {
    return fmt::format("gid:{}, ver:{}, game_mode{}", gid, ver, game_mode);
}

}  // namespace solvanta
