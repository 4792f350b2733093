/*
 * Writes PNG and JPEG files byte by byte where an ordinary encoder would not produce them. The
 * PNGs are put together from chunks around a deflate stream whose repeated blocks stand for long
 * runs of zeros, with the checksum worked out to match. The JPEGs come from libjpeg and are then
 * cut at their scan markers and joined again with more scans.
 */
#include "support/Pictures.h"

#include <zlib.h>

#include <cstdio>
// The encoder's header needs the definitions of stdio before it.
#include <jpeglib.h>

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <vector>

namespace solvanta::test {
namespace {

using namespace std::string_literals;

constexpr size_t ExcessStep = 1 << 20;
constexpr int RawDeflate = -15;  // No zlib header or checksum: both are written here.
constexpr int MemoryLevel = 9;
constexpr std::string_view ZlibHeader = "\x78\xda";

// Most significant byte first, as PNG and zlib store their numbers: 13 becomes 0, 0, 0, 13.
std::string BigEndian(uint32_t value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift & 0xff);
    return bytes;
}

std::string Chunk(std::string_view type, std::string_view data) {
    std::string typed = std::string(type) + std::string(data);
    const auto crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
    // The length counts the data alone, while the checksum covers the type as well.
    return BigEndian(static_cast<uint32_t>(data.size())) + typed + BigEndian(crc);
}

// What the encoder writes for a progressive picture: ten scans, the most that encoders write. Of one colour,
// so that every scan after the first few takes a few bytes, however large the picture.
std::string ProgressiveOfTenScans(platform::PictureSize size) {
    constexpr int Channels = 3, Quality = 90;
    constexpr unsigned char Grey = 128;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = size.width;
    info.image_height = size.height;
    info.input_components = Channels;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    // The scan script depends on the colour space that the defaults have set, so this comes after
    // them; three channels stored as luma and chroma get ten scans.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(size.width) * Channels, Grey);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string bytes(reinterpret_cast<const char*>(out), length);
    // libjpeg allocated this buffer and leaves it to the caller, so it is freed once the bytes are
    // copied.
    std::free(out);
    return bytes;
}

// Each row starts with filter byte 0, meaning unfiltered. Two pixels of four bytes make a row of 9
// bytes, and three such rows 27.
std::string Rows(int width, int height, int bytesPerPixel, uint8_t level) {
    const std::string row = '\0' + std::string(static_cast<size_t>(width) * bytesPerPixel, char(level));
    std::string rows;
    rows.reserve(row.size() * height);
    for (int y = 0; y < height; ++y) rows += row;
    return rows;
}

// One compressor for the whole stream: its window carries over from call to call, so a later block
// may refer back to earlier input. That is why the order of the calls matters.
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
        // Room for all the output in a single deflate call; the unused tail is cut off below.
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
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end.
    std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
    for (const int side : {width, height}) bytes += BigEndian(static_cast<uint32_t>(side));
    // Filler stands in the checksum's place, so this suits readers that take the size without
    // verifying the chunk.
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
    // Rounded up to whole steps of 1 MiB: an excess of 2.5 MiB makes three steps, and a single
    // byte makes one.
    const size_t steps = (excessBytes + ExcessStep - 1) / ExcessStep;
    if (steps > 0) data += deflater.Deflate(zeros);
    // The first step may still refer back to the scanlines. It is longer than deflate's window of
    // 32 KiB, so the second sees only zeros behind it, and its blocks are the ones to repeat. For
    // three steps the first is written once and this one twice.
    const std::string step = steps > 1 ? deflater.Deflate(zeros) : "";
    for (size_t done = 1; done < steps; ++done) data += step;
    // Combining gives the checksum of the joined data from the two sums and the second length,
    // without running over the zeros again.
    for (size_t done = 0; done < steps; ++done)
        adler = static_cast<uint32_t>(adler32_combine(adler, zerosAdler, ExcessStep));
    // Finishing with no input adds just the closing block. The stream is raw, so the checksum of
    // everything inflated is appended by hand.
    data += deflater.Deflate({}, Z_FINISH) + BigEndian(adler);

    std::string header =
        BigEndian(static_cast<uint32_t>(format.width)) + BigEndian(static_cast<uint32_t>(format.height));
    header += static_cast<char>(format.bitDepth);
    header += static_cast<char>(format.colourType);
    header += "\0\0"s;  // Deflate, adaptive filters.
    header += static_cast<char>(format.interlaced);
    std::string png = "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", header);
    // PNG wants the palette before the transparency, and both before the pixel data.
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

platform::Bitmap Noise(int width, int height, uint32_t seed) {
    std::mt19937 random(seed);
    platform::Bitmap noise(width, height);
    for (platform::Pixel& pixel : noise.pixels) {
        // One draw fills three channels: 0x00123456 gives 0x56, 0x34 and 0x12. The generator's
        // sequence is fixed by the standard, so a seed names the same picture everywhere.
        const auto bits = static_cast<uint32_t>(random());
        pixel = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                 static_cast<uint8_t>(bits >> 16), 0xff};
    }
    return noise;
}

std::string GreyPng(int width, int height, uint8_t level) {
    return PngOf({.width = width, .height = height, .colourType = 0}, Rows(width, height, 1, level));
}

std::string BlackPng(int width, int height) {
    constexpr int BytesPerPixel = 4;
    const std::string first = Rows(width, 1, BytesPerPixel, 0);
    // A black row is nothing but zeros, filter byte included, so all rows after the first can come
    // from the excess. The height must be at least 1.
    return PngOf({.width = width, .height = height}, first, first.size() * (height - 1));
}

std::string ProgressiveJpeg(size_t scans, std::string_view between, platform::PictureSize size) {
    const std::string file = ProgressiveOfTenScans(size);
    // Inside a scan's data an 0xff is followed by a zero or a restart marker, so this pair marks
    // the start of a scan.
    const size_t firstScan = file.find("\xff\xda");
    const size_t lastScan = file.rfind("\xff\xda");
    const std::string last = file.substr(lastScan, file.rfind("\xff\xd9") - lastScan);
    std::string body;
    size_t made = 0;
    for (size_t at = firstScan; at < lastScan; ++made) {
        // A piece runs up to the next scan's marker and so takes along the tables written ahead of
        // that scan.
        const size_t next = file.find("\xff\xda", at + 2);
        body += file.substr(at, next - at) + std::string(between);
        at = next;
    }
    // The increment counts the last scan, which is added at the end. For 12 scans the loop above
    // made 9, this one starts at 10 and adds two copies, and the final one makes 12.
    for (++made; made < scans; ++made) body += last + std::string(between);
    return file.substr(0, firstScan) + body + last + "\xff\xd9";
}

}  // namespace solvanta::test
