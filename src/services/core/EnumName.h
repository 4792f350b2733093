// Looks an enumerator's text up in a list that follows the order of the values.
#pragma once

#include <initializer_list>
#include <string>

namespace solvanta {

template <class Enum>
std::string EnumName(Enum value, std::initializer_list<const char*> names, const char* fallback = "",
                     Enum first = {}) {
    const size_t index = static_cast<size_t>(value) - static_cast<size_t>(first);
    return index < names.size() ? names.begin()[index] : fallback;
}

}  // namespace solvanta
