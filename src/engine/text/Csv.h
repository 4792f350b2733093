// Comma-separated text, with quoted fields that may hold commas, line ends and doubled quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvanta {

using CsvRow = std::vector<std::string>;

// Accepts any input. Blank lines and a byte-order mark are skipped.
std::vector<CsvRow> ParseCsv(std::string_view text);

// The same for text that must be whole: throws std::invalid_argument when a quoted field is never closed,
// which is how a cut or broken file ends.
std::vector<CsvRow> ParseWholeCsv(std::string_view text);

}  // namespace solvanta
