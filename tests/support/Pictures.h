// Pictures that a hostile host might serve.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Images.h"

namespace solvanta::test {

// The header of a PNG that declares the size, and none of the pixels it would cost to decode.
std::string PngHeaderOnly(int width, int height);

// What a PNG's header says about its pixels, and the palette chunks of one that has them.
struct PngFormat {
    int width = 0;
    int height = 0;
    uint8_t bitDepth = 8;
    uint8_t colourType = 6;   // Truecolour with alpha.
    bool interlaced = false;  // Then the scanlines come pass by pass.
    std::string palette;
    std::string transparency;
};

// A whole PNG of these scanlines, each led by its filter byte. Its compressed data goes on past them with
// zeros that inflate to `excessBytes` more, costing about a thousandth of that in the file; the checksums
// are right all the same.
std::string PngOf(const PngFormat& format, std::string_view scanlines, size_t excessBytes = 0);

// Transparent black pixels, and that excess.
std::string InflatingPng(int width, int height, size_t excessBytes);

// Pixels of opaque noise, which no encoder compresses much: for files as long as their size allows.
platform::Bitmap Noise(int width, int height, uint32_t seed = 7);

// A PNG of one grey level.
std::string GreyPng(int width, int height, uint8_t level);

// A PNG of black pixels whose data is about a thousandth of them, so a frame of any size takes little room.
std::string BlackPng(int width, int height);

// A progressive JPEG with that many scans, at least the ten that the encoder writes, its last one repeated,
// and the bytes put between them. Each scan costs the decoder a pass over all of its pixels.
std::string ProgressiveJpeg(size_t scans, std::string_view between = "",
                            platform::PictureSize size = {24, 16});

}  // namespace solvanta::test
