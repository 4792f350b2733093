#include "support/PngRows.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace solvanta::test {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t PngWidthAt = PngSignature.size() + 8;
constexpr std::string_view PngDataChunk = "IDAT";
constexpr size_t PngChunkFrameBytes = 12;       // Length and type before the data, the checksum after it.
constexpr size_t InflatePieceBytes = 64 << 10;  // Out at a time, so that the count stops soon after the rows.

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t index = 0; index < count; ++index)
        value = value << 8 | static_cast<uint8_t>(bytes[at + index]);
    return value;
}

// What a row of pixels takes before it is filtered, in bytes, for the channels of each colour type.
uint64_t RowBytes(uint64_t width, uint8_t bitDepth, uint8_t colourType) {
    constexpr std::array<int, 7> Channels = {1, 0, 3, 1, 2, 0, 4};
    const int channels = colourType < Channels.size() ? Channels[colourType] : 4;
    return (width * channels * bitDepth + 7) / 8;
}

PngRowsBytes InflatedRowsBytes(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colourType,
                               bool interlaced) {
    const uint64_t longest = 1 + RowBytes(width, bitDepth, colourType);
    if (!interlaced) return {height * longest, longest};
    constexpr std::array<int, 7> FirstColumn = {0, 4, 0, 2, 0, 1, 0}, ColumnStep = {8, 8, 4, 4, 2, 2, 1};
    constexpr std::array<int, 7> FirstRow = {0, 0, 4, 0, 2, 0, 1}, RowStep = {8, 8, 8, 4, 4, 2, 2};
    uint64_t total = 0;
    for (size_t pass = 0; pass < FirstColumn.size(); ++pass) {
        const uint64_t columns =
            (uint64_t{width} + ColumnStep[pass] - 1 - FirstColumn[pass]) / ColumnStep[pass];
        const uint64_t rows = (uint64_t{height} + RowStep[pass] - 1 - FirstRow[pass]) / RowStep[pass];
        if (columns > 0) total += rows * (1 + RowBytes(columns, bitDepth, colourType));
    }
    return {total, longest};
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

}  // namespace

std::optional<PngRowsBytes> RowsBytesOf(std::string_view bytes) {
    if (!bytes.starts_with(PngSignature) || bytes.size() < PngWidthAt + 13) return std::nullopt;
    return InflatedRowsBytes(BigEndian(bytes, PngWidthAt, 4), BigEndian(bytes, PngWidthAt + 4, 4),
                             static_cast<uint8_t>(bytes[PngWidthAt + 8]),
                             static_cast<uint8_t>(bytes[PngWidthAt + 9]), bytes[PngWidthAt + 12] != 0);
}

bool InflatesPastItsRows(std::string_view bytes) {
    const std::optional<PngRowsBytes> rows = RowsBytesOf(bytes);
    if (!rows) return false;
    const uint64_t rowsBytes = rows->all;
    const auto inflater = std::make_unique<Inflater>();
    uint64_t inflated = 0;
    bool seenData = false;
    for (size_t at = PngSignature.size(); at + PngChunkFrameBytes <= bytes.size();) {
        const size_t length = BigEndian(bytes, at, 4);
        if (length > bytes.size() - at - PngChunkFrameBytes) return false;
        if (bytes.substr(at + 4, 4) == PngDataChunk) {
            if (!inflater->Add(bytes.substr(at + 8, length), rowsBytes, inflated))
                return inflated > rowsBytes;
            if (inflated > rowsBytes) return true;
            seenData = true;
        } else if (seenData) {
            break;  // The pixels' data is one run of chunks; decoders read no more of it.
        }
        at += PngChunkFrameBytes + length;
    }
    return false;
}

}  // namespace solvanta::test
