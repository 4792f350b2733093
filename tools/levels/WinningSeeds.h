// The file that proves each level winnable: a line a level, with its number and a seed that the bot wins.
#pragma once

#include <filesystem>
#include <map>

namespace solvanta {

using WinningSeeds = std::map<int, int>;  // By level number.

// A file that is not there holds none. Both throw std::runtime_error.
WinningSeeds ReadWinningSeeds(const std::filesystem::path& file);
void WriteWinningSeeds(const std::filesystem::path& file, const WinningSeeds& seeds);

}  // namespace solvanta
