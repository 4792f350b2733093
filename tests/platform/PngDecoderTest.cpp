/*
 * These tests check the PNG decoder on pictures built by hand and on the shipped ones. One
 * compares pictures that share their rows, with and without surplus compressed data, to bound how
 * much input is read. The other decodes each picture both here and with SDL_image, and the pixels
 * must agree. Failures are expected as an empty optional.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/desktop/PngDecoder.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlServices.h"
#include "support/Folders.h"
#include "support/Pictures.h"

namespace solvanta::platform {
namespace {

using namespace std::string_literals;

// The sizes are compared first because the three-iterator form of std::equal does not check where
// the second range ends.
bool SamePixels(const Bitmap& one, const Bitmap& other) {
    return one.width == other.width && one.height == other.height &&
           std::equal(one.pixels.begin(), one.pixels.end(), other.pixels.begin(),
                      [](Pixel a, Pixel b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; });
}

// What the drawing library's own loader makes of the bytes.
std::optional<Bitmap> LoadedBySdl(std::string_view bytes) {
    // The stream reads straight from the caller's bytes without copying them, so they must outlive
    // it. IMG_LoadPNG_RW leaves the stream open, so this pointer has to close it.
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SurfacePointer surface(IMG_LoadPNG_RW(stream.get()));
    return surface ? std::optional(ToBitmap(*surface)) : std::nullopt;
}

// A file that cannot be opened gives an empty string, which then fails to decode.
std::string ReadWhole(const std::filesystem::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

TEST(PngDecoder, ReadsNoFurtherThanThePictureOwnRowsNeed) {
    constexpr int Side = 64;
    constexpr size_t Excess = 64 << 20;
    constexpr size_t ReadAhead = 16 << 10;  // libpng takes compressed data in pieces of a few kilobytes.
    const test::PngFormat interlaced{.width = 2, .height = 2, .colourType = 2, .interlaced = true};
    const std::string passes = "\0\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\x0a\x0b\x0c"s;
    const std::string plain = test::InflatingPng(Side, Side, 0);
    const std::pair<std::string, std::string> cases[] = {
        {plain, test::InflatingPng(Side, Side, Excess)},
        {test::PngOf(interlaced, passes), test::PngOf(interlaced, passes, Excess)},
    };
    for (const auto& [rowsOnly, inflating] : cases) {
        // The surplus must add more than 64 KiB of compressed data; otherwise a decoder that reads
        // everything could still meet the bound below.
        ASSERT_GT(inflating.size(), rowsOnly.size() + 4 * ReadAhead);
        const std::optional<DecodedPng> decoded = DecodePng(inflating);
        ASSERT_TRUE(decoded);
        // Allows 16 KiB past the size of the whole file without surplus, since input is taken in
        // pieces and not byte by byte.
        EXPECT_LT(decoded->bytesRead, rowsOnly.size() + ReadAhead);
        EXPECT_TRUE(SamePixels(decoded->bitmap, DecodePng(rowsOnly).value().bitmap));
    }
    const std::optional<Bitmap> viaService = MakeImages()->Decode(cases[0].second);
    ASSERT_TRUE(viaService);
    EXPECT_TRUE(SamePixels(*viaService, Bitmap(Side, Side)));

    // Rows that are missing or damaged still refuse the picture.
    std::string damaged = plain;
    // Past the four letters of the chunk type and the two bytes of zlib header, offset 8 is the
    // third byte of deflate data. The chunk's checksum is left as it was, so it no longer matches
    // either.
    damaged[damaged.find("IDAT") + 8] ^= 1;
    for (const std::string& bytes : {plain.substr(0, plain.size() / 2), damaged, "<html>"s, ""s})
        EXPECT_FALSE(DecodePng(bytes)) << testing::PrintToString(bytes);
}

TEST(PngDecoder, DecodesEveryFormatAndShippedPictureAsTheDrawingLibraryDoes) {
    const struct {
        test::PngFormat format;
        // Each row starts with its filter byte, 0 for none, and then the packed samples. Nine
        // pixels of one bit take two bytes: 0xa5 gives 1 0 1 0 0 1 0 1, and the top bit of 0x80
        // gives the ninth. A transparent colour is listed as two bytes per channel, so 0 1 0 2 0 3
        // matches the pixel 1 2 3. A transparency list shorter than the palette leaves the
        // remaining entries opaque.
        std::string scanlines;
    } cases[] = {
        {{.width = 3, .height = 1, .colourType = 0}, "\0\x00\x80\xff"s},
        {{.width = 9, .height = 1, .bitDepth = 1, .colourType = 0}, "\0\xa5\x80"s},
        {{.width = 2, .height = 1, .colourType = 4}, "\0\x10\x20\xf0\x80"s},
        {{.width = 2, .height = 2, .colourType = 2}, "\0\x01\x02\x03\x04\x05\x06\0\x07\x08\x09\x0a\x0b\x0c"s},
        {{.width = 2, .height = 1, .colourType = 2, .transparency = "\0\x01\0\x02\0\x03"s},
         "\0\x01\x02\x03\x04\x05\x06"s},
        {{.width = 1, .height = 1, .bitDepth = 16, .colourType = 2}, "\0\x12\x34\x56\x78\x9a\xbc"s},
        {{.width = 1, .height = 1, .bitDepth = 16, .colourType = 6}, "\0\x12\x34\x56\x78\x9a\xbc\xde\xf0"s},
        {{.width = 3,
          .height = 1,
          .colourType = 3,
          .palette = "\xff\0\0\0\xff\0\0\0\xff"s,
          .transparency = "\x80"s},
         "\0\x00\x01\x02"s},
        {{.width = 3,
          .height = 1,
          .colourType = 3,
          .palette = "\xff\0\0\0\xff\0\0\0\xff"s,
          .transparency = "\xff\0"s},
         "\0\x00\x01\x02"s},
        {{.width = 2, .height = 1}, "\0\x01\x02\x03\x04\x05\x06\x07\x08"s},
        // The first pass holds the top left pixel, the sixth the top right one, the seventh the lower row.
        {{.width = 2, .height = 2, .colourType = 2, .interlaced = true},
         "\0\x01\x02\x03\0\x04\x05\x06\0\x07\x08\x09\x0a\x0b\x0c"s},
    };
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const auto& [format, scanlines] : cases)
        pictures.emplace_back(testing::PrintToString(scanlines), test::PngOf(format, scanlines));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::ShareFolder())) {
        if (entry.path().extension() == ".png")
            pictures.emplace_back(entry.path().string(), ReadWhole(entry.path()));
    }
    // At least eleven shipped pictures must be found, so an empty folder cannot let the comparison
    // pass on the handmade ones alone.
    ASSERT_GT(pictures.size(), std::size(cases) + 10);

    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        const std::optional<DecodedPng> decoded = DecodePng(bytes);
        const std::optional<Bitmap> expected = LoadedBySdl(bytes);
        // Both must succeed: two decoders that refuse the same picture do not count as agreeing,
        // and the values are dereferenced next.
        ASSERT_TRUE(decoded && expected);
        EXPECT_TRUE(SamePixels(decoded->bitmap, *expected));
    }
}

}  // namespace
}  // namespace solvanta::platform
