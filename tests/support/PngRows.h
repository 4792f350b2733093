// A PNG's compressed pixels inflated on their own, without the decoder, to hold its guard against.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace solvanta::test {

// What a PNG's rows take once inflated, each with its filter byte, pass by pass when interlaced: all of them,
// and the longest.
struct PngRowsBytes {
    uint64_t all = 0;
    uint64_t longest = 0;
};

// As its header declares them; nothing for other bytes.
std::optional<PngRowsBytes> RowsBytesOf(std::string_view bytes);

// Whether the data of a PNG's IDAT chunks, up to the first other chunk after them, inflates to more than its
// rows take. Only as much as the rows take is inflated, and nothing is kept. False for other bytes.
bool InflatesPastItsRows(std::string_view bytes);

}  // namespace solvanta::test
