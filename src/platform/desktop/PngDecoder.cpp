#include "platform/desktop/PngDecoder.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <new>

namespace solvanta::platform {
namespace {

// The only chunks read into memory are the palette and its transparency, which take a kilobyte at most; the
// other ancillary chunks are passed over, as none of them changes what we draw and the compressed ones among
// them could inflate far past their bytes.
constexpr png_alloc_size_t MaxChunkBytes = 64 << 10;

// The reader inflates into the row that it is building, so once every row is out, the first bytes that
// inflate beyond them are found at once, and it stops there. It tells of them in these words alone.
constexpr std::string_view DataPastTheRows = "Extra compressed data";

constexpr png_byte Opaque = 0xff;

// Owns the decoder's state, so that it is freed however the decoding ends. The decoder reports errors by
// calling back; they jump out of it, as it expects, keeping the words.
class PngReader {
public:
    PngReader()
        : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, Warn)),
          info(png ? png_create_info_struct(png) : nullptr) {}
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }

    // The progressive reader is given the whole file at once, and builds the picture row by row as it goes.
    // A picture is whole once its last row has come, even if the end of the file is missing, as none of it
    // is lost. Only plain values live in this frame, as a jump out of the decoder skips their destructors.
    bool Read(std::string_view bytes, PictureSize declared) {
        if (!info) return false;
        this->declared = declared;
        if (setjmp(jump)) return false;
        png_set_user_limits(png, static_cast<png_uint_32>(declared.width),
                            static_cast<png_uint_32>(declared.height));
        png_set_chunk_malloc_max(png, MaxChunkBytes);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_progressive_read_fn(png, this, OnHeader, OnRow, OnEnd);
        png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())),
                         bytes.size());
        return rowsLeft == 0;
    }

    Bitmap TakeBitmap() { return std::move(bitmap); }

    std::string Refusal() const {
        if (!refusal.empty()) return refusal;
        if (inflatesPast) {
            return fmt::format("its pixels inflate to more than {} x {} take", bitmap.width, bitmap.height);
        }
        if (!info) return "there is no memory for the decoder";
        if (!message.empty()) return fmt::format("the decoder finds it damaged: {}", message);
        if (!damage.empty()) return fmt::format("the decoder finds it damaged: {}", damage);
        return ended ? "its pixels end before its last row" : "it is cut off";
    }

private:
    static PngReader& Of(png_structp png) { return *static_cast<PngReader*>(png_get_error_ptr(png)); }

    [[noreturn]] static void Fail(png_structp png, png_const_charp text) {
        PngReader& reader = Of(png);
        reader.message = text;
        std::longjmp(reader.jump, 1);
    }

    // Other warnings are of ancillary chunks, which are passed over, or of bytes after the compressed data's
    // end, which nothing inflates, or of compressed data that is damaged: the decoder then stops short of the
    // rows, and only its words say why.
    static void Warn(png_structp png, png_const_charp text) {
        PngReader& reader = Of(png);
        if (std::string_view(text).find(DataPastTheRows) == std::string_view::npos) {
            if (reader.readingRows && reader.rowsLeft > 0 && reader.damage.empty()) reader.damage = text;
            return;
        }
        reader.inflatesPast = true;
        std::longjmp(reader.jump, 1);
    }

    // Every colour type becomes eight bits a channel of red, green, blue and alpha.
    static void OnHeader(png_structp png, png_infop info) {
        PngReader& reader = Of(png);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, Opaque, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        const PictureSize size{static_cast<int>(png_get_image_width(png, info)),
                               static_cast<int>(png_get_image_height(png, info))};
        if (!size.Fits(reader.declared)) reader.Refuse("its frame is larger than its header says");
        if (png_get_rowbytes(png, info) != static_cast<size_t>(size.width) * sizeof(Pixel))
            reader.Refuse("its pixels do not come out as four bytes each");
        if (!reader.MakeBitmap(size)) reader.Refuse("there is no memory for its pixels");
        reader.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
        reader.rowsLeft = reader.RowsToCome();
        reader.readingRows = true;
    }

    // Each row of each pass comes once; a pass without columns is left out.
    uint64_t RowsToCome() const {
        if (!interlaced) return static_cast<uint64_t>(bitmap.height);
        uint64_t rows = 0;
        for (int pass = 0; pass < PNG_INTERLACE_ADAM7_PASSES; ++pass) {
            if (PNG_PASS_COLS(static_cast<png_uint_32>(bitmap.width), pass) > 0)
                rows += PNG_PASS_ROWS(static_cast<png_uint_32>(bitmap.height), pass);
        }
        return rows;
    }

    bool MakeBitmap(PictureSize size) {
        try {
            bitmap = Bitmap(size.width, size.height);
            return true;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    [[noreturn]] void Refuse(std::string_view why) {
        refusal = why;
        std::longjmp(jump, 1);
    }

    // A row of an interlaced picture's pass holds every so many of the pixels of one of its rows.
    static void OnRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        if (!row) return;
        PngReader& reader = Of(png);
        const auto* pixels = reinterpret_cast<const Pixel*>(row);
        if (!reader.interlaced) {
            std::copy_n(pixels, reader.bitmap.width, &reader.bitmap.At(0, static_cast<int>(number)));
        } else {
            const auto y = static_cast<int>(PNG_ROW_FROM_PASS_ROW(number, pass));
            const png_uint_32 columns = PNG_PASS_COLS(static_cast<png_uint_32>(reader.bitmap.width), pass);
            for (png_uint_32 column = 0; column < columns; ++column)
                reader.bitmap.At(static_cast<int>(PNG_COL_FROM_PASS_COL(column, pass)), y) = pixels[column];
        }
        --reader.rowsLeft;
    }

    static void OnEnd(png_structp png, png_infop) { Of(png).ended = true; }

    png_structp png;
    png_infop info;
    std::jmp_buf jump{};
    PictureSize declared;
    Bitmap bitmap;
    std::string message;
    std::string refusal;    // Ours, where the decoder itself found nothing wrong.
    std::string damage;     // What the decoder warned of while the rows were still to come.
    uint64_t rowsLeft = 1;  // Until the header says how many.
    bool interlaced = false;
    bool readingRows = false;
    bool ended = false;
    bool inflatesPast = false;
};

}  // namespace

DecodedPicture DecodePng(std::string_view bytes, PictureSize declared) {
    PngReader reader;
    if (!reader.Read(bytes, declared)) return {.refusal = reader.Refusal()};
    return {.bitmap = reader.TakeBitmap()};
}

}  // namespace solvanta::platform
