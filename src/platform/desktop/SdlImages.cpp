/*
 * Converts pictures between bitmaps, encoded bytes and SDL surfaces. Both encoders run through
 * Encode and differ only in the call that writes the stream, while decoding picks a decoder by the
 * content of the bytes. ToBitmap copies pixels out of a surface, whereas ViewOf lends a bitmap's
 * pixels to SDL without a copy.
 */
#include <SDL_image.h>

#include <algorithm>

#include "platform/desktop/JpegDecoder.h"
#include "platform/desktop/PngDecoder.h"
#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::platform {
namespace {

constexpr int JpegQuality = 90;
constexpr int BitsPerPixel = 32;

using StreamPointer = SdlPointer<SDL_RWops, SDL_RWclose>;

// Runs an encoder into memory that is large enough even for a picture that does not compress at all.
template <class Encoder>
std::string Encode(const Bitmap& bitmap, Encoder encode) {
    // A stream over fixed memory cannot grow, so the buffer has its full size from the start.
    std::string bytes(MaxEncodedBytes({bitmap.width, bitmap.height}), '\0');
    const StreamPointer stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (encode(ViewOf(bitmap).get(), stream.get()) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + IMG_GetError());
    }
    // The stream's position is the number of bytes written; the unused rest of the buffer is cut
    // off.
    return bytes.substr(0, static_cast<size_t>(SDL_RWtell(stream.get())));
}

class SdlImages final : public Images {
public:
    std::string EncodePng(const Bitmap& bitmap) override {
        // The 0 leaves the stream open, since Encode still asks for its position and closes it
        // itself.
        return Encode(bitmap,
                      [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
    }

    std::string EncodeJpeg(const Bitmap& bitmap) override {
        return Encode(bitmap, [](SDL_Surface* surface, SDL_RWops* out) {
            return IMG_SaveJPG_RW(surface, out, 0, JpegQuality);
        });
    }

protected:
    DecodedPicture DecodeChecked(std::string_view bytes, PictureSize declared) override {
        const StreamPointer stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
        // Both tests put the stream back to where it was, so the second sees the same start. Empty
        // input yields no stream and ends in the refusal.
        if (stream && IMG_isJPG(stream.get())) return DecodeJpeg(bytes, declared);
        if (stream && IMG_isPNG(stream.get())) return DecodePng(bytes, declared);
        return {.refusal = "it is no PNG or JPEG"};
    }
};

}  // namespace

Bitmap ToBitmap(SDL_Surface& surface) {
    const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    // Owns the converted surface until the rows are copied; it stays null when the format already
    // fits.
    const SurfacePointer converted(ready ? nullptr
                                         : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    const SDL_Surface* source = ready ? &surface : converted.get();
    if (!source) return {};

    Bitmap bitmap(source->w, source->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are copied one at a time because a surface may pad them: 3 pixels take 12 bytes,
        // yet the pitch may be 16.
        const char* row =
            static_cast<const char*>(source->pixels) + static_cast<ptrdiff_t>(y) * source->pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), bitmap.width, &bitmap.At(0, y));
    }
    return bitmap;
}

// The surface does not own the pixels, so the bitmap has to outlive it and keep its storage. The
// const_cast only satisfies SDL's signature: callers must not draw on the surface.
SurfacePointer ViewOf(const Bitmap& bitmap) {
    return SurfacePointer(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, BitsPerPixel,
        bitmap.width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32));
}

std::shared_ptr<Images> MakeImages() {
    return std::make_shared<SdlImages>();
}

}  // namespace solvanta::platform
