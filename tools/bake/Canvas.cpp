/*
 * Wraps a cairo image surface and saves it through GdkPixbuf. Save copies the premultiplied pixels
 * into straight RGBA, then either lays them on white for JPEG or bleeds colour into the invisible
 * ones for PNG, and hands the result to the encoder. The canvas itself is not altered by this, so
 * it can be drawn on and saved again.
 */
#include "Canvas.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "GlibSupport.h"

namespace solvanta::bake {
namespace {

constexpr int Opaque = 255;
constexpr const char* JpegQuality = "88";

struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

// Cairo's pixels are premultiplied ARGB words, in rows without gaps.
std::vector<Pixel> StraightPixels(const Canvas& canvas) {
    // Drawing may still be pending in cairo, and the flush brings it into the memory read below.
    cairo_surface_flush(canvas.Surface());
    const auto* words =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas.Surface()));
    std::vector<Pixel> pixels(static_cast<std::size_t>(canvas.Width()) * canvas.Height());
    std::transform(words, words + pixels.size(), pixels.begin(), [](std::uint32_t word) {
        const std::uint8_t alpha = word >> 24;
        // Zero alpha would divide by zero below, and such a pixel has no colour to recover.
        if (alpha == 0) return Pixel{};
        const auto channel = [&](int shift) -> std::uint8_t {
            // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128
            // = 128. The minimum holds a channel greater than its alpha at 255, where the cast
            // would otherwise wrap.
            return std::min<int>(Opaque, ((word >> shift & 0xff) * Opaque + alpha / 2) / alpha);
        };
        return Pixel{channel(16), channel(8), channel(0), alpha};
    });
    return pixels;
}

// Bilinear filtering mixes in the colour of invisible pixels. Left black, they would draw a dark fringe, so
// each takes the colour of its visible neighbours.
void BleedColour(std::vector<Pixel>& pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x].alpha != 0) continue;
            int red = 0, green = 0, blue = 0, weight = 0;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    const Pixel neighbour = pixels[row * width + column];
                    // Weighting by alpha makes solid neighbours count for more: red at alpha 255
                    // beside blue at alpha 85 gives 191 red and 63 blue. Pixels filled earlier in
                    // this scan still have alpha 0 and weigh nothing, so colour spreads by one
                    // pixel and the scan order does not matter.
                    red += neighbour.red * neighbour.alpha;
                    green += neighbour.green * neighbour.alpha;
                    blue += neighbour.blue * neighbour.alpha;
                    weight += neighbour.alpha;
                }
            }
            // No visible neighbour: the pixel stays as it is, and the mean is spared a division by
            // zero.
            if (weight == 0) continue;
            const auto mean = [&](int sum) { return static_cast<std::uint8_t>(sum / weight); };
            pixels[y * width + x] = {mean(red), mean(green), mean(blue), 0};
        }
    }
}

void LayOnWhite(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        const auto blend = [&](int value) -> std::uint8_t {
            // Black at alpha 128 becomes 255 - 255 * 128 / 255 = 127, and alpha 0 gives plain
            // white.
            return Opaque - (Opaque - value) * pixel.alpha / Opaque;
        };
        pixel = {blend(pixel.red), blend(pixel.green), blend(pixel.blue), Opaque};
    }
}

}  // namespace

Canvas::Canvas(int width, int height) : context(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(surface));
    // The context holds its own reference to the surface, so the surface lives exactly as long as
    // the context does.
    cairo_surface_destroy(surface);
    // Cairo reports failure through a status, not a null pointer, and the context takes over the
    // surface's error. Zero sizes are tested apart because cairo accepts them.
    if (width <= 0 || height <= 0 || cairo_status(Context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("no picture can be " + std::to_string(width) + "x" + std::to_string(height));
    }
}

void Canvas::Save(const std::filesystem::path& file) const {
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    std::vector<Pixel> pixels = StraightPixels(*this);
    if (jpeg) {
        LayOnWhite(pixels);
    } else {
        BleedColour(pixels, Width(), Height());
    }

    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // The pixbuf borrows the pixel memory without copying or freeing it, so the vector must
    // outlive it.
    const Owned<GdkPixbuf> image(gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels.data()),
                                                          GDK_COLORSPACE_RGB, true, 8, Width(), Height(),
                                                          Width() * sizeof(Pixel), nullptr, nullptr));
    GError* error = nullptr;
    if (jpeg) {
        gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", JpegQuality, nullptr);
    } else {
        gdk_pixbuf_save(image.get(), file.c_str(), "png", &error, "compression", "3", nullptr);
    }
    ThrowIfSet(error, file.string());
}

}  // namespace solvanta::bake
