// A picture in memory that cairo draws on and that can be saved as PNG or JPEG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace solvanta::bake {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(Context()); }

    // The extension picks the format. A PNG has straight alpha; a JPEG lies on white.
    void Save(const std::filesystem::path& file) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace solvanta::bake
