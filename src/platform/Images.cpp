#include "platform/Images.h"

#include <fmt/format.h>

#include <algorithm>

namespace solvanta::platform {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view PngHeaderChunk = "IHDR";
constexpr size_t PngChunkTypeAt = PngSignature.size() + 4;
constexpr size_t PngWidthAt = PngChunkTypeAt + PngHeaderChunk.size();

constexpr unsigned char JpegMarker = 0xff;
constexpr unsigned char JpegStartOfImage = 0xd8;
constexpr unsigned char JpegStartOfScan = 0xda;
constexpr unsigned char JpegEndOfImage = 0xd9;
constexpr unsigned char JpegStuffedZero = 0x00;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t index = 0; index < count; ++index)
        value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    return value;
}

std::optional<PictureSize> PngSize(std::string_view bytes) {
    if (bytes.size() < PngWidthAt + 8 || bytes.substr(PngChunkTypeAt, 4) != PngHeaderChunk)
        return std::nullopt;
    const uint32_t width = BigEndian(bytes, PngWidthAt, 4);
    const uint32_t height = BigEndian(bytes, PngWidthAt + 4, 4);
    // The format caps both at 2^31 - 1, so they fit.
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// Frame headers, which carry the size, are C0 to CF but for the table markers C4, C8 and CC.
bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Markers that stand alone, without a length: the restart markers and the temporary one.
bool HasNoLength(unsigned char marker) {
    return (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01;
}

bool IsJpeg(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == JpegMarker &&
           static_cast<unsigned char>(bytes[1]) == JpegStartOfImage;
}

// Walks the segments up to the first frame header. Pixels come only after a start of scan, which
// always follows the frame header, so nothing of them is read.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != JpegMarker) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == JpegMarker) {
            ++at;  // Fill before a marker.
            continue;
        }
        if (HasNoLength(marker)) {
            at += 2;
            continue;
        }
        if (marker == JpegStartOfScan || marker == JpegStartOfImage) return std::nullopt;
        const size_t length = BigEndian(bytes, at + 2, 2);
        if (IsFrameHeader(marker)) {
            // Length, precision, then height before width.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{static_cast<int>(BigEndian(bytes, at + 7, 2)),
                               static_cast<int>(BigEndian(bytes, at + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// The next marker at or after `at`, as the decoder looks for one: past any bytes that are no marker, stuffed
// zeros and fill bytes. Restart markers count as markers here; they stand alone, so the walk steps over them.
// Gives the offset of the marker's code, or the end.
size_t NextMarker(std::string_view bytes, size_t at) {
    for (; at + 1 < bytes.size(); ++at) {
        if (static_cast<unsigned char>(bytes[at]) != JpegMarker) continue;
        while (at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) == JpegMarker) ++at;
        if (at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) != JpegStuffedZero)
            return at + 1;
    }
    return bytes.size();
}

}  // namespace

size_t CountJpegScans(std::string_view bytes) {
    if (!IsJpeg(bytes)) return 0;
    size_t scans = 0;
    for (size_t at = NextMarker(bytes, 2); at < bytes.size(); at = NextMarker(bytes, at)) {
        const auto marker = static_cast<unsigned char>(bytes[at]);
        if (marker == JpegEndOfImage) break;
        ++at;
        if (HasNoLength(marker)) continue;
        if (marker == JpegStartOfScan) ++scans;
        // A length too short to count itself is read past, as the decoder does; the next marker is then
        // sought from the byte after it, so a scan's data is stepped over by the search.
        if (at + 2 > bytes.size()) break;
        at += std::max<size_t>(BigEndian(bytes, at, 2), 2);
    }
    return scans;
}

DecodedPicture Images::Decode(std::string_view bytes, PictureSize largest) {
    const std::optional<PictureSize> size = ReadPictureSize(bytes);
    if (!size) return {.refusal = "it is no PNG or JPEG whose size can be read"};
    if (!size->Fits(largest)) {
        return {.refusal = fmt::format("it has {} x {} pixels, and the most it takes is {} x {}", size->width,
                                       size->height, largest.width, largest.height)};
    }
    if (CountJpegScans(bytes) > MaxJpegScans)
        return {.refusal = fmt::format("it has more than {} scans", MaxJpegScans)};
    return DecodeChecked(bytes, *size);
}

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
    if (bytes.starts_with(PngSignature)) return PngSize(bytes);
    return IsJpeg(bytes) ? JpegSize(bytes) : std::nullopt;
}

}  // namespace solvanta::platform
