// Pictures in memory, and their conversion from and to file formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Service.h"

namespace solvanta::platform {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Rows run from the top; alpha is straight.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// The size that a PNG or JPEG picture declares before its pixels, read without decoding any of them.
// Nothing for other bytes, or when the header is cut off.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

// Whether a PNG's compressed pixels inflate to more than its declared rows take. Decoders inflate all of
// them, and a file of a megabyte can inflate to gigabytes; only as much as the rows take is inflated here,
// and nothing is kept. False for other bytes, which the decoder judges.
bool InflatesPastItsRows(std::string_view bytes);

// A progressive JPEG refines its pixels scan by scan, and each scan costs a pass over all of them however few
// bytes it takes. Encoders write a dozen at most; a file of many short scans would hold the decoder for
// minutes.
constexpr size_t MaxJpegScans = 100;

// The scans that a JPEG picture holds, counted without decoding any of them.
size_t CountJpegScans(std::string_view bytes);

class Images : public Service {
public:
    // Nothing unless the bytes are a PNG or JPEG picture, nor for a JPEG of more than MaxJpegScans.
    virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    virtual std::string EncodeJpeg(const Bitmap& bitmap) = 0;
};

}  // namespace solvanta::platform
