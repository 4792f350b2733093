// The header of a downloaded picture, the count of its scans and the size of its pixels, read before anything
// is decoded; the scans are those that the decoder itself finds.

#include "fuzz/Fuzz.h"
#include "platform/Images.h"
#include "support/DecoderScans.h"

namespace solvanta::fuzz {

void Fuzz(std::string_view input) {
    const size_t scans = platform::CountJpegScans(input);
    Require(scans <= input.size() / 2, "every scan takes bytes of its own");
    if (const std::optional<size_t> decoded = test::DecoderScans(input))
        Require(scans == *decoded, "the scans are those that the decoder goes through");
    Require(!platform::InflatesPastItsRows(input) || input.starts_with("\x89PNG"), "only a PNG has rows");
    const std::optional<platform::PictureSize> size = platform::ReadPictureSize(input);
    if (!size) return;
    Require(size->width >= 0 && size->height >= 0, "a size is never negative");
    Require(input.starts_with("\x89PNG") || input.starts_with("\xff\xd8"), "only a PNG or a JPEG has a size");
    Require(platform::ReadPictureSize(std::string(input) + "\xff\xc0\0\x11\x08\x7f\xff\x7f\xff") == size,
            "what follows the header cannot change the size");
}

}  // namespace solvanta::fuzz
