// What the JPEG decoder itself makes of a picture's scans, to hold our own reading of them against.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace solvanta::test {

// The scans that the decoder starts while it takes in the whole picture; nothing when it cannot read the
// picture through. Pictures of more than a few million pixels are left unread, so that a header alone cannot
// ask for gigabytes.
std::optional<size_t> DecoderScans(std::string_view bytes);

}  // namespace solvanta::test
