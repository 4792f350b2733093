#include "bench/VideoWriter.h"

void SolvantaWritePngVideo(const std::filesystem::path& file, const char* container, int width, int height,
                           std::span<const solvanta::test::VideoFrame> frames) {
    solvanta::test::WritePngVideo(file, container, width, height, frames);
}
