// The game's fonts, and the texture that holds the glyphs drawn so far.
#pragma once

#include <array>
#include <map>
#include <tuple>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/Fonts.h"
#include "platform/Texture.h"

namespace solvanta {

class Typefaces {
public:
    struct Glyph {
        Sprite sprite;
        Rect area;  // Around the pen, in fractions of the font size.
    };

    platform::Font& Font(Text::Weight weight);

    // A picture sharp enough for a font that many device pixels high. The outline is a fraction of the size.
    const Glyph& Find(Text::Weight weight, char32_t character, float pixels, float outline);

private:
    Glyph Store(const platform::GlyphPicture& picture, int pixelSize);

    std::array<std::unique_ptr<platform::Font>, 2> fonts;
    std::map<std::tuple<Text::Weight, char32_t, int, int>, Glyph> glyphs;
    std::shared_ptr<platform::Texture> page;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace solvanta
