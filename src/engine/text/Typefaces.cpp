/*
 * Opens fonts on first use and packs rendered glyphs into one texture page, on shelves filled from
 * left to right. Find turns a request into a key of whole pixel sizes and renders only when the
 * key is new; Store then finds room and advances the shelf position.
 */
#include "engine/text/Typefaces.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace solvanta {
namespace {

constexpr int PageSize = 2048;
constexpr int Gap = 1;

// Few sizes, so that a text which grows and shrinks does not fill the page.
constexpr std::array PixelSizes{14, 18, 24, 32, 42, 56, 74, 98, 130, 172, 228};

}  // namespace

platform::Font& Typefaces::Font(Text::Weight weight) {
    std::unique_ptr<platform::Font>& font = fonts[static_cast<size_t>(weight)];
    if (!font) {
        const char* file = weight == Text::Weight::Bold ? "fonts/Bold.otf" : "fonts/ExtraBold.otf";
        try {
            font = Service<platform::Fonts>().Open(Service<platform::Files>().Shipped() / file);
        } catch (const platform::FileError& error) {
            throw AssetError(error.what());
        }
    }
    return *font;
}

const Typefaces::Glyph& Typefaces::Find(Text::Weight weight, char32_t character, float pixels,
                                        float outline) {
    // Rounds up to a listed size, so 33 gives 42. The search leaves out the last entry, so
    // anything above 172 gives 228 and the result can always be read.
    const int pixelSize = *std::lower_bound(PixelSizes.begin(), PixelSizes.end() - 1, pixels);
    // A thin outline keeps at least one pixel: 0.02 at size 18 is 0.36, which would round to none.
    const int outlinePixels =
        outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelSize))) : 0;
    const std::tuple key{weight, character, pixelSize, outlinePixels};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;

    Glyph glyph = Store(Font(weight).Render(character, pixelSize, outlinePixels), pixelSize);
    // Entered only after Store, which may clear the map. For the same reason the returned
    // reference holds only until a later Find starts a new page.
    return glyphs[key] = std::move(glyph);
}

Typefaces::Glyph Typefaces::Store(const platform::GlyphPicture& picture, int pixelSize) {
    const platform::Bitmap& bitmap = picture.bitmap;
    // A glyph without pixels takes no room on the page, but Find still remembers it.
    if (bitmap.pixels.empty()) return {};

    if (shelfX + bitmap.width > PageSize) {
        // The tallest glyph of the finished shelf decides where the next one starts.
        shelfY += std::exchange(shelfHeight, 0) + Gap;
        shelfX = 0;
    }
    if (!page || shelfY + bitmap.height > PageSize) {
        // The full page lives on in this frame's draw list; what is still needed is drawn again.
        page = std::make_shared<platform::Texture>(platform::Bitmap(PageSize, PageSize, {255, 255, 255, 0}));
        // The remembered glyphs refer to places on the old page, so they must go along with it.
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
    page->Write(shelfX, shelfY, bitmap);

    const Vec2 corner(shelfX, shelfY);
    const Vec2 size(bitmap.width, bitmap.height);
    shelfX += bitmap.width + Gap;
    shelfHeight = std::max(shelfHeight, bitmap.height);

    const Rect uv{corner / float{PageSize}, (corner + size) / float{PageSize}};
    // Dividing by the rendered size makes the area fit any font size, whichever listed size was
    // drawn.
    const Vec2 bottomLeft(picture.left, picture.top - bitmap.height);
    const auto em = static_cast<float>(pixelSize);
    return {Sprite({.texture = page, .uv = uv, .size = size}), {bottomLeft / em, (bottomLeft + size) / em}};
}

}  // namespace solvanta
