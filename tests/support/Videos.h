// Video files put together from pictures of our own, as a hostile host might serve them. Each frame is a PNG,
// so that making one costs no encoding, and any time stamp and any key frame can be written as it stands.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "support/Pictures.h"

namespace solvanta::test {

struct VideoFrame {
    std::string png;
    double seconds = 0;
    bool key = true;
};

// The container is "mov" or "matroska". The frames are of that size, in that order, and each of that many
// streams has them all.
void WritePngVideo(const std::filesystem::path& file, const char* container, int width, int height,
                   std::span<const VideoFrame> frames, int streams = 1);

}  // namespace solvanta::test
