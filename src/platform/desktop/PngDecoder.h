// Decodes PNG pictures with libpng, inflating only as much of the compressed data as the picture's own rows
// need. Whatever follows them could inflate to gigabytes, and none of it would be shown, so it is never read.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Images.h"

namespace solvanta::platform {

struct DecodedPng {
    Bitmap bitmap;
    size_t bytesRead = 0;  // How far into the file the decoder had to read.
};

// Nothing for bytes that are no PNG picture, or whose rows are damaged or cut off.
std::optional<DecodedPng> DecodePng(std::string_view bytes);

}  // namespace solvanta::platform
