/*
 * Measures and draws single glyphs with SDL_ttf. Each font opens its file twice: one face stays at
 * the measuring size and yields lengths as fractions of the font size, while the other is resized
 * for each Render. A drawn glyph is first trimmed to its visible pixels plus a margin and then, if
 * asked, grown by an outline that fills this margin.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/desktop/Sdl.h"
#include "platform/desktop/SdlServices.h"

namespace solvanta::platform {
namespace {

using FacePointer = SdlPointer<TTF_Font, TTF_CloseFont>;

// Measurements come from one large size, so that a text has the same shape at any scale.
constexpr int MeasuringSize = 256;
// White even where it is clear: Trimmed copies nothing but alpha, and smooth scaling would blend
// any other colour into the glyph's edge.
constexpr Pixel ClearWhite{255, 255, 255, 0};

// Cuts the empty surround down to the margin.
GlyphPicture Trimmed(const GlyphPicture& picture, int margin) {
    const Bitmap& source = picture.bitmap;
    // The bounds start inside out, so the first visible pixel sets all four, and right stays -1 if
    // there is none.
    int left = source.width, right = -1, top = source.height, bottom = -1;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            if (source.At(x, y).a == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    // A glyph without visible pixels, such as a space, gives an empty picture, on which Grown has
    // nothing to do.
    if (right < 0) return {};

    // Visible columns 5 to 9 with a margin of 3 give a width of 9 - 5 + 1 + 6 = 11.
    Bitmap trimmed(right - left + 1 + 2 * margin, bottom - top + 1 + 2 * margin, ClearWhite);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            trimmed.At(x - left + margin, y - top + margin).a = source.At(x, y).a;
    }
    // Columns count to the right, but top is a height above the baseline, hence the opposite
    // signs. A top of 20 with 4 empty rows and a margin of 3 becomes 19.
    return {std::move(trimmed), picture.left + left - margin, picture.top - top + margin};
}

// Stamps a disc on every pixel of the glyph's edge, which gives a solid outline with round corners.
Bitmap Grown(const Bitmap& glyph, int radius) {
    // Discs are written to a copy while edges are read from the original, so the outline does not
    // grow from itself.
    Bitmap grown = glyph;
    const auto solid = [&](int x, int y) { return glyph.At(x, y).a == 255; };
    // Trimmed was given a margin of radius + 1, so these bounds cover exactly the glyph's pixels
    // and keep each neighbour and disc inside the bitmap.
    for (int y = radius + 1; y < glyph.height - radius - 1; ++y) {
        for (int x = radius + 1; x < glyph.width - radius - 1; ++x) {
            const bool inside =
                solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
            if (inside || glyph.At(x, y).a == 0) continue;
            // A faint edge pixel reaches less far, which keeps the outline smooth. For radius 2
            // and alpha 128 the reach is about 2.5: a pixel at distance 1 is covered fully, one at
            // distance 2 by half.
            const float reach = static_cast<float>(radius) + glyph.At(x, y).a / 255.f;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const float cover =
                        std::clamp(reach - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.f, 1.f);
                    uint8_t& alpha = grown.At(x + dx, y + dy).a;
                    // The maximum keeps overlapping discs from adding up and the glyph from
                    // getting fainter.
                    alpha = std::max(alpha, static_cast<uint8_t>(cover * 255));
                }
            }
        }
    }
    return grown;
}

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
};

class SdlFont final : public Font {
public:
    explicit SdlFont(const Path& file) : measuring(OpenFace(file)), drawing(OpenFace(file)) {}

    float Advance(char32_t glyph) override {
        // A new entry starts at 0. If the glyph cannot be measured, that 0 stays and is not asked
        // for again.
        const auto [entry, isNew] = advances.try_emplace(glyph);
        if (isNew)
            TTF_GlyphMetrics32(measuring.get(), glyph, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / MeasuringSize;
    }

    float Kerning(char32_t left, char32_t right) override {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) /
               MeasuringSize;
    }

    float CapHeight() override {
        int top = 0;
        TTF_GlyphMetrics32(measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
        // The top of an H above the baseline: 180 at the measuring size of 256 would give about
        // 0.7.
        return static_cast<float>(top) / MeasuringSize;
    }

    GlyphPicture Render(char32_t glyph, int pixelSize, int outline) override {
        TTF_Font* face = drawing.get();
        TTF_SetFontSize(face, pixelSize);
        int left = 0, top = 0;
        // A positive left bearing is already in the surface as blank columns, so only a negative
        // one moves the picture's left edge below.
        TTF_GlyphMetrics32(face, glyph, &left, nullptr, nullptr, &top, nullptr);
        const SurfacePointer surface(TTF_RenderGlyph32_Blended(face, glyph, {255, 255, 255, 255}));
        if (!surface) return {};

        // The surface is a whole line high, and larger where the glyph sticks out of that.
        GlyphPicture picture = Trimmed(
            {ToBitmap(*surface), std::min(left, 0), std::max(top, TTF_FontAscent(face))}, outline + 1);
        if (outline > 0) picture.bitmap = Grown(picture.bitmap, outline);
        return picture;
    }

private:
    static FacePointer OpenFace(const Path& file) {
        FacePointer face(TTF_OpenFont(file.c_str(), MeasuringSize));
        if (!face) throw FileError("Cannot open the font " + file.string() + ": " + TTF_GetError());
        // Hinting would bend outlines to the pixel grid differently at each size, and the large
        // face's measurements would no longer fit the drawn glyphs.
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    // Declared before the faces, so that SDL_ttf is started before they open and stopped after
    // they close.
    FontLibrary library;
    FacePointer measuring;
    FacePointer drawing;
    // Whole pixels at the measuring size, not yet divided by it.
    std::unordered_map<char32_t, int> advances;
};

class SdlFonts final : public Fonts {
public:
    std::unique_ptr<Font> Open(const Path& file) override { return std::make_unique<SdlFont>(file); }
};

}  // namespace

std::shared_ptr<Fonts> MakeFonts() {
    return std::make_shared<SdlFonts>();
}

}  // namespace solvanta::platform
