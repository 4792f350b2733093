#include "support/Pictures.h"

#include <zlib.h>

#include <stdexcept>

namespace solvanta::test {
namespace {

using namespace std::string_literals;

constexpr size_t ExcessStep = 1 << 20;
constexpr int RawDeflate = -15;  // No zlib header or checksum: both are written here.
constexpr int MemoryLevel = 9;
constexpr std::string_view ZlibHeader = "\x78\xda";

std::string BigEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(crc);
}

class RawDeflater {
public:
    RawDeflater() {
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RawDeflate, MemoryLevel,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2");
    }
    RawDeflater(const RawDeflater&) = delete;
    RawDeflater& operator=(const RawDeflater&) = delete;
    ~RawDeflater() { deflateEnd(&stream); }

    // The blocks for the input, ending on a byte so that they can be repeated.
    std::string Deflate(std::string_view input, int flush = Z_SYNC_FLUSH) {
        std::string output(deflateBound(&stream, static_cast<uLong>(input.size())) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = static_cast<uInt>(input.size());
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        deflate(&stream, flush);
        output.resize(output.size() - stream.avail_out);
        return output;
    }

private:
    z_stream stream{};
};

}  // namespace

std::string PngHeaderOnly(int width, int height) {
    std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
    for (const int side : {width, height}) bytes += BigEndian(static_cast<uint32_t>(side));
    return bytes + "\x08\x06\0\0\0"s + "crc!";  // Eight bits a channel, with alpha.
}

std::string PngOf(const PngFormat& format, std::string_view scanlines, size_t excessBytes) {
    RawDeflater deflater;
    std::string data(ZlibHeader);
    data += deflater.Deflate(scanlines);
    auto adler = static_cast<uint32_t>(
        adler32(1, reinterpret_cast<const Bytef*>(scanlines.data()), static_cast<uInt>(scanlines.size())));

    // Once the window holds only zeros, the blocks for a step of zeros stand for another step wherever
    // they are repeated.
    const std::string zeros(ExcessStep, '\0');
    const auto zerosAdler =
        static_cast<uint32_t>(adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), ExcessStep));
    const size_t steps = (excessBytes + ExcessStep - 1) / ExcessStep;
    if (steps > 0) data += deflater.Deflate(zeros);
    const std::string step = steps > 1 ? deflater.Deflate(zeros) : "";
    for (size_t done = 1; done < steps; ++done) data += step;
    for (size_t done = 0; done < steps; ++done)
        adler = static_cast<uint32_t>(adler32_combine(adler, zerosAdler, ExcessStep));
    data += deflater.Deflate({}, Z_FINISH) + BigEndian(adler);

    std::string header =
        BigEndian(static_cast<uint32_t>(format.width)) + BigEndian(static_cast<uint32_t>(format.height));
    header += static_cast<char>(format.bitDepth);
    header += static_cast<char>(format.colourType);
    header += "\0\0"s;  // Deflate, adaptive filters.
    header += static_cast<char>(format.interlaced);
    std::string png = "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", header);
    if (!format.palette.empty()) png += Chunk("PLTE", format.palette);
    if (!format.transparency.empty()) png += Chunk("tRNS", format.transparency);
    return png + Chunk("IDAT", data) + Chunk("IEND", "");
}

std::string InflatingPng(int width, int height, size_t excessBytes) {
    const std::string row = '\0' + std::string(static_cast<size_t>(width) * 4, '\0');
    std::string scanlines;
    for (int y = 0; y < height; ++y) scanlines += row;
    return PngOf({.width = width, .height = height}, scanlines, excessBytes);
}

}  // namespace solvanta::test
