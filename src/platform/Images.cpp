#include "platform/Images.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace solvanta::platform {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view PngHeaderChunk = "IHDR";
constexpr size_t PngChunkTypeAt = PngSignature.size() + 4;
constexpr size_t PngWidthAt = PngChunkTypeAt + PngHeaderChunk.size();

constexpr std::string_view PngDataChunk = "IDAT";
constexpr size_t PngChunkFrameBytes = 12;  // Length and type before the data, the checksum after it.
constexpr size_t InflatePieceBytes = 64
                                     << 10;  // Out at a time, so that the count stops it soon after the rows.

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

// What a row of pixels takes before it is filtered, in bytes, for the channels of each colour type.
uint64_t RowBytes(uint64_t width, uint8_t bitDepth, uint8_t colourType) {
    constexpr std::array<int, 7> Channels = {1, 0, 3, 1, 2, 0, 4};
    const int channels = colourType < Channels.size() ? Channels[colourType] : 4;
    return (width * channels * bitDepth + 7) / 8;
}

// The bytes that the rows take once inflated, each with its filter byte, pass by pass when interlaced.
uint64_t InflatedRowsBytes(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colourType,
                           bool interlaced) {
    if (!interlaced) return height * (1 + RowBytes(width, bitDepth, colourType));
    constexpr std::array<int, 7> FirstColumn = {0, 4, 0, 2, 0, 1, 0}, ColumnStep = {8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> FirstRow = {0, 0, 4, 0, 2, 0, 1}, RowStep = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (size_t pass = 0; pass < FirstColumn.size(); ++pass) {
        const uint64_t columns =
            (uint64_t{width} + ColumnStep[pass] - 1 - FirstColumn[pass]) / ColumnStep[pass];
        const uint64_t rows = (uint64_t{height} + RowStep[pass] - 1 - FirstRow[pass]) / RowStep[pass];
        if (columns > 0) total += rows * (1 + RowBytes(columns, bitDepth, colourType));
    }
    return total;
}

class Inflater {
public:
    Inflater() { valid = inflateInit(&stream) == Z_OK; }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream); }

    // Inflates the piece into a scratch buffer, stopping once more than the limit has come out. False once
    // the stream has ended or is damaged.
    bool Add(std::string_view piece, uint64_t limit, uint64_t& inflated) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(piece.size());
        while (valid && inflated <= limit && (stream.avail_in > 0 || stream.avail_out == 0)) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            const int result = inflate(&stream, Z_NO_FLUSH);
            inflated += scratch.size() - stream.avail_out;
            if (result == Z_BUF_ERROR) break;  // It waits for the next piece.
            if (result != Z_OK) valid = false;
        }
        return valid;
    }

private:
    z_stream stream{};
    std::array<Bytef, InflatePieceBytes> scratch{};
    bool valid = false;
};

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

bool InflatesPastItsRows(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature) || bytes.size() < PngWidthAt + 13) return false;
    const uint64_t rowsBytes =
        InflatedRowsBytes(BigEndian(bytes, PngWidthAt, 4), BigEndian(bytes, PngWidthAt + 4, 4),
                          static_cast<uint8_t>(bytes[PngWidthAt + 8]),
                          static_cast<uint8_t>(bytes[PngWidthAt + 9]), bytes[PngWidthAt + 12] != 0);
    const auto inflater = std::make_unique<Inflater>();
    uint64_t inflated = 0;
    for (size_t at = PngSignature.size(); at + PngChunkFrameBytes <= bytes.size();) {
        const size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - PngChunkFrameBytes) return false;
        if (bytes.substr(at + 4, 4) == PngDataChunk) {
            if (!inflater->Add(bytes.substr(at + 8, length), rowsBytes, inflated))
                return inflated > rowsBytes;
            if (inflated > rowsBytes) return true;
        }
        at += PngChunkFrameBytes + length;
    }
    return false;
}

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
    if (InflatesPastItsRows(bytes)) {
        return {.refusal =
                    fmt::format("its pixels inflate to more than {} x {} take", size->width, size->height)};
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
