// What std::string lacks.
#pragma once

#include <string>
#include <string_view>

namespace solvanta {

// Resumes behind the inserted text, so replacing "a" by "aa" in "aba" ends, with "aabaa".
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere.
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace solvanta
