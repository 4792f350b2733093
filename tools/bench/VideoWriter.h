// Writes the hostile videos through a module of its own, lib/solvanta/bench-videos.so, loaded with the first
// of them: FFmpeg's libraries would otherwise be part of every figure's process, and weigh on its memory.
#pragma once

#include <filesystem>
#include <span>

#include "support/Videos.h"

namespace solvanta::bench {

void WriteVideo(const std::filesystem::path& file, const char* container, int width, int height,
                std::span<const test::VideoFrame> frames);

}  // namespace solvanta::bench

// The module's one entry point.
extern "C" [[gnu::visibility("default")]] void SolvantaWritePngVideo(
    const std::filesystem::path& file, const char* container, int width, int height,
    std::span<const solvanta::test::VideoFrame> frames);
