#include "platform/desktop/PngDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace solvanta::platform {
namespace {

constexpr int BitsPerChannel = 8;
constexpr int Channels = 4;
constexpr png_uint_32 OpaqueAlpha = 0xff;
constexpr int LastInterlacePass = 6;

// The decoder is fed this much at a time, so that it stops soon after the last row.
constexpr size_t PieceBytes = 4096;

// Chunks that no picture here uses. Some of them are compressed, and libpng would inflate them unasked.
constexpr png_byte IgnoredChunks[] = "zTXt\0iTXt\0tEXt\0iCCP\0sPLT\0eXIf";
constexpr int IgnoredChunkCount = sizeof IgnoredChunks / 5;

// What the callbacks share. The reader is fed in pieces, the progressive way, because the one that pulls
// its input inflates everything after the last row as well.
struct Decoding {
    Bitmap bitmap;
    int finalPass = 0;
    bool done = false;
};

// Faults are reported by the refusal, and warnings are of no use to anyone here.
[[noreturn]] void OnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

Decoding& DecodingOf(png_structp png) {
    return *static_cast<Decoding*>(png_get_progressive_ptr(png));
}

// Asks for eight-bit RGBA whatever the file holds, and makes room for it.
bool Prepare(png_structp png, png_infop info, Decoding& decoding) {
    png_set_expand(png);  // Palettes, grey below eight bits and a transparent colour become channels.
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, OpaqueAlpha, PNG_FILLER_AFTER);
    decoding.finalPass = png_set_interlace_handling(png) > 1 ? LastInterlacePass : 0;
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_channels(png, info) != Channels || png_get_bit_depth(png, info) != BitsPerChannel ||
        png_get_rowbytes(png, info) != size_t{width} * Channels) {
        return false;
    }
    try {
        decoding.bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// libpng reports a fault by a long jump, which would skip destructors; so the callbacks hold no object that
// has one when they call png_error, and neither does Feed.
void OnHeader(png_structp png, png_infop info) {
    if (!Prepare(png, info, DecodingOf(png))) png_error(png, "The picture cannot be held");
}

void OnRow(png_structp png, png_bytep row, png_uint_32 rowNumber, int pass) {
    Decoding& decoding = DecodingOf(png);
    if (rowNumber >= static_cast<png_uint_32>(decoding.bitmap.height)) return;
    png_progressive_combine_row(
        png, reinterpret_cast<png_bytep>(&decoding.bitmap.At(0, static_cast<int>(rowNumber))), row);
    if (pass == decoding.finalPass && rowNumber + 1 == static_cast<png_uint_32>(decoding.bitmap.height))
        decoding.done = true;
}

// False unless all the rows arrive. Whatever follows the last one is left unread.
bool Feed(png_structp png, png_infop info, std::string_view bytes, const bool& done, size_t& fed) {
    if (setjmp(png_jmpbuf(png))) return false;
    while (!done && fed < bytes.size()) {
        const size_t piece = std::min(PieceBytes, bytes.size() - fed);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data() + fed)),
                         piece);
        fed += piece;
    }
    return done;
}

struct Reader {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

}  // namespace

std::optional<DecodedPng> DecodePng(std::string_view bytes) {
    Reader reader;
    if (!reader.info || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, bytes.size()) != 0)
        return std::nullopt;
    Decoding decoding;
    png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, IgnoredChunks, IgnoredChunkCount);
    png_set_progressive_read_fn(reader.png, &decoding, OnHeader, OnRow, nullptr);

    size_t fed = 0;
    if (!Feed(reader.png, reader.info, bytes, decoding.done, fed)) return std::nullopt;
    return DecodedPng{std::move(decoding.bitmap), fed};
}

}  // namespace solvanta::platform
