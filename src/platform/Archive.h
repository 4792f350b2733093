// Zip archives, handled wholly in memory: an entry's name never reaches the file system.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace solvanta::platform {

// Entry name to content.
using Archive = std::map<std::string, std::string, std::less<>>;

// Nothing for a damaged archive, or one that unpacks to an unreasonable size.
std::optional<Archive> ReadZip(std::string_view bytes);

// The same entries always give the same bytes.
std::string WriteZip(const Archive& entries);

}  // namespace solvanta::platform
