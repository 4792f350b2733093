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

    bool Fits(PictureSize largest) const { return width <= largest.width && height <= largest.height; }
};

// The most that our encoders write for a picture of that size: its pixels uncompressed, and room for the
// format's framing.
constexpr size_t MaxEncodedBytes(PictureSize size) {
    constexpr size_t FramingBytes = 4096;
    return static_cast<size_t>(size.width) * size.height * sizeof(Pixel) * 5 / 4 + FramingBytes;
}

// The size that a PNG or JPEG picture declares before its pixels, read without decoding any of them.
// Nothing for other bytes, or when the header is cut off.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

// A progressive JPEG refines its pixels scan by scan, and each scan costs a pass over all of them however few
// bytes it takes. Encoders write a dozen at most; a file of many short scans would hold the decoder for
// minutes.
constexpr size_t MaxJpegScans = 100;

// The scans that a JPEG picture holds, counted without decoding any of them, the way the decoder finds them.
size_t CountJpegScans(std::string_view bytes);

// What came of decoding a picture: its pixels, or in words why there are none.
struct DecodedPicture {
    std::optional<Bitmap> bitmap;
    std::string refusal;
};

class Images : public Service {
public:
    // The one way from bytes to pixels. Nothing unless the bytes are a whole PNG or JPEG picture of at most
    // the largest size its use takes. Every check comes before the work that it spares, and none costs a
    // pass of its own over the pixels: the declared size before anything is decoded, and a JPEG's scans,
    // counted from its markers, before and while the decoder reads them. A PNG's compressed pixels are
    // inflated once, by the decoder, which stops as soon as more than the rows have come out: a file of a
    // megabyte could inflate to gigabytes.
    DecodedPicture Decode(std::string_view bytes, PictureSize largest);

    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    virtual std::string EncodeJpeg(const Bitmap& bitmap) = 0;

protected:
    // The decoder, given a picture whose header declares that size. It refuses one that its own reading finds
    // larger, stops a PNG whose pixels inflate past its rows and a JPEG past MaxJpegScans itself, and
    // refuses a file that is cut off before its last row.
    virtual DecodedPicture DecodeChecked(std::string_view bytes, PictureSize declared) = 0;
};

}  // namespace solvanta::platform
