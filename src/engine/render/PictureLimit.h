// The largest picture from outside that one use of it takes: its file's bytes, which the download and every
// read of it apply alike, and the size that its header may declare. Decoded pixels cost four bytes each
// whatever the file's size, so a small file could ask for gigabytes; its header tells before any is spent.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/Images.h"

namespace solvanta {

struct PictureLimit {
    std::string_view use;  // What the picture is for, named in the log when one is refused.
    int width = 0;
    int height = 0;
    size_t maxBytes = 0;

    platform::PictureSize Largest() const { return {width, height}; }

    // The pixels, or nothing, with a line in the log, when the bytes are no whole picture within the limit.
    std::optional<platform::Bitmap> Decode(std::string_view bytes) const;
};

}  // namespace solvanta
