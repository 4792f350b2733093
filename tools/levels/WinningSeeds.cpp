/*
 * Keeps winning seeds in a text file with a level and a seed to the line, in the map's order of
 * levels. The heading that the writer puts first begins with #, so the reader passes over it.
 */
#include "levels/WinningSeeds.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace solvanta {

WinningSeeds ReadWinningSeeds(const std::filesystem::path& file) {
    WinningSeeds seeds;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        int level = 0;
        int seed = 0;
        if (!(std::istringstream(line) >> level >> seed)) {
            throw std::runtime_error(file.string() + ": '" + line + "' is not a level and a seed");
        }
        // The last line for a level wins.
        seeds[level] = seed;
    }
    return seeds;
}

void WriteWinningSeeds(const std::filesystem::path& file, const WinningSeeds& seeds) {
    std::ofstream stream(file);
    stream << "# Level, winning seed. Written by: solvanta-levels play --save-seeds FILE [FIRST LAST]\n";
    for (const auto& [level, seed] : seeds) stream << level << ' ' << seed << '\n';
    // Flushing brings out a failed write here; the stream's destructor could not report it.
    if (!stream.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace solvanta
