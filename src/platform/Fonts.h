// Typefaces: their measurements, and single glyphs as pictures.
#pragma once

#include <memory>

#include "platform/Files.h"
#include "platform/Images.h"

namespace solvanta::platform {

// A white glyph, with its top-left corner's place in pixels from the pen on the baseline, y up.
struct GlyphPicture {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

class Font {
public:
    virtual ~Font() = default;

    // Measurements are fractions of the font size.
    virtual float Advance(char32_t glyph) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    virtual float CapHeight() = 0;

    // With an outline, the glyph is grown by that many pixels on every side.
    virtual GlyphPicture Render(char32_t glyph, int pixelSize, int outline) = 0;
};

class Fonts : public Service {
public:
    // Throws FileError when the file is no font.
    virtual std::unique_ptr<Font> Open(const Path& file) = 0;
};

}  // namespace solvanta::platform
