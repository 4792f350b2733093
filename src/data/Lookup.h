// Careful reading of tables that came from a server or a file.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace solvanta {

// The first row whose key field has the value, or null.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
    for (auto& row : rows) {
        if (row.*field == key) return &row;
    }
    return static_cast<decltype(rows.data())>(nullptr);
}

// Whether the index lies within a table of that size; logs the table's name when it does not.
bool CheckIndex(std::string_view table, size_t size, int index);

// An index outside the table is logged and reads as 0.
int ValueAt(std::string_view table, std::span<const int> values, int index);

// A decimal integer and nothing else, but for blanks around it.
std::optional<int> ParseInt(std::string_view text);

}  // namespace solvanta
