// The header of a downloaded picture, the count of its scans and the size of its pixels, read before anything
// is decoded; the scans are those that the decoder itself finds. A PNG is inflated once by its decoder, and
// no further than a row past its rows, as our own count of them says.

#include "fuzz/Fuzz.h"
#include "platform/Images.h"
#include "platform/desktop/PngDecoder.h"
#include "support/DecoderScans.h"
#include "support/Inflation.h"
#include "support/PngRows.h"

namespace solvanta::fuzz {
namespace {

// Larger pictures would only take longer to fill.
constexpr uint64_t LargestPixels = 1 << 22;

void DecodeOnce(std::string_view input, platform::PictureSize size) {
    const std::optional<test::PngRowsBytes> rows = test::RowsBytesOf(input);
    if (static_cast<uint64_t>(size.width) * size.height > LargestPixels || !rows) return;
    const test::InflationCount count;
    const platform::DecodedPicture decoded = platform::DecodePng(input, size);
    Require(count.Since().streams <= 1, "the pixels are inflated in one pass");
    Require(count.Since().bytes <= rows->all + rows->longest, "no more is inflated than a row past the rows");
    Require(!decoded.bitmap || (decoded.bitmap->width == size.width && decoded.bitmap->height == size.height),
            "a picture has the size that its header declares");
}

}  // namespace

void Fuzz(std::string_view input) {
    const size_t scans = platform::CountJpegScans(input);
    Require(scans <= input.size() / 2, "every scan takes bytes of its own");
    if (const std::optional<size_t> decoded = test::DecoderScans(input))
        Require(scans == *decoded, "the scans are those that the decoder goes through");
    Require(!test::InflatesPastItsRows(input) || input.starts_with("\x89PNG"), "only a PNG has rows");
    const std::optional<platform::PictureSize> size = platform::ReadPictureSize(input);
    if (!size) return;
    Require(size->width >= 0 && size->height >= 0, "a size is never negative");
    Require(input.starts_with("\x89PNG") || input.starts_with("\xff\xd8"), "only a PNG or a JPEG has a size");
    Require(platform::ReadPictureSize(std::string(input) + "\xff\xc0\0\x11\x08\x7f\xff\x7f\xff") == size,
            "what follows the header cannot change the size");
    if (input.starts_with("\x89PNG")) DecodeOnce(input, *size);
}

}  // namespace solvanta::fuzz
