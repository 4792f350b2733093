/*
 * Checks indexes and numbers before they are used, so that bad data ends in a log line and 0, or
 * in an empty result.
 */
#include "data/Lookup.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Log.h"

namespace solvanta {

bool CheckIndex(std::string_view table, size_t size, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge size_t.
    if (index >= 0 && static_cast<size_t>(index) < size) return true;
    Log::Error(fmt::format("{} has {} entries and none at {}", table, size, index));
    return false;
}

int ValueAt(std::string_view table, std::span<const int> values, int index) {
    return CheckIndex(table, values.size(), index) ? values[index] : 0;
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops without an error at the first character that does not fit, so the end must
    // be checked too: "12a" yields 12 but is refused. Empty text and numbers too large for an int
    // are refused through the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace solvanta
