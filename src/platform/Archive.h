// Zip archives, handled wholly in memory: an entry's name never reaches the file system.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace solvanta::platform {

// Entry name to content.
using Archive = std::map<std::string, std::string, std::less<>>;

// Nothing for a damaged archive, or one whose entries would unpack to more than the given size or are too
// many, with the reason in error. Sizes are checked before anything is unpacked.
std::optional<Archive> ReadZip(std::string_view bytes, size_t maxUnpackedBytes, std::string* error = nullptr);

// The same entries always give the same bytes.
std::string WriteZip(const Archive& entries);

}  // namespace solvanta::platform
