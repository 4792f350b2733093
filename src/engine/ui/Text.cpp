/*
 * Lays out a string and draws it glyph by glyph, in up to three passes. Drawing and measuring
 * share one cached layout, which is rebuilt when the text, the rectangle or a setting that affects
 * placement differs from the last request. Colours and visibleCharacters are not part of the
 * request, so fading or revealing a text costs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Binder.h"
#include "engine/core/RunState.h"
#include "engine/render/Painter.h"
#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typefaces.h"

namespace solvanta {

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    std::string key;
    bind.TextKey("key", key);
    // Only the string found now is kept, not the key.
    if (!key.empty()) text = Localization::Get(key);
    bind.Field("text", text);
    bind.Field("fontSize", fontSize);
    bind.Choice("weight", weight, {"extra-bold", "bold"});
    bind.Choice("align", align, {"left", "centre", "right"});
    bind.Choice("verticalAlign", verticalAlign, {"top", "middle", "bottom"});
    bind.Field("lineSpacing", lineSpacing);
    bind.Field("wrap", wrap);
    bind.Field("bestFit", bestFit);
    bind.Field("cutWords", cutWords);
    bind.Field("outline", outline);
    bind.Field("outlineWidth", outlineWidth);
    bind.Field("drop", drop);
}

const TextLayout& Text::Layout() {
    const Rect box = Self().LocalRect();
    TextLayout::Request request{text,  box.min,       box.max, fontSize, lineSpacing, weight,
                                align, verticalAlign, wrap,    bestFit,  cutWords};
    // The request is compared before it is moved from. A rebuild replaces the old layout, so a
    // reference from an earlier call must not be held across this one.
    if (!layout || layout->request != request) layout = std::make_shared<TextLayout>(std::move(request));
    return *layout;
}

Vec2 Text::Extent() {
    return Layout().extent;
}

void Text::Draw(Painter& painter) {
    if (text.empty()) return;
    const TextLayout& placed = Layout();
    // Sizes below use the layout's font size, which may differ from the field's, so the outline
    // and the drop shrink with the letters.
    const float size = placed.fontSize;
    const float pixels = size * painter.PixelsPerUnit();

    const auto drawAll = [&](Color tint, float grown, float lowered) {
        for (const TextLayout::Placed& character : placed.characters) {
            // The index counts from 0, so a limit of 3 shows indices 0, 1 and 2.
            if (visibleCharacters >= 0 && character.index >= visibleCharacters) break;
            const auto& glyph = RunState<Typefaces>().Find(weight, character.character, pixels, grown);
            const Vec2 pen = character.pen - Vec2(0, lowered * size);
            painter.DrawSprite(glyph.sprite, {pen + glyph.area.min * size, pen + glyph.area.max * size},
                               tint);
        }
    };
    if (outline.a > 0) {
        // The edge fades with the text: alphas of 0.5 and 0.5 give 0.25.
        const Color edge = outline.WithAlpha(outline.a * color.a);
        if (drop != 0) drawAll(edge, outlineWidth, drop);
        drawAll(edge, outlineWidth, 0);
    }
    // The face goes last, after whole passes for shadow and outline, so that no letter is covered
    // by its neighbour's edge.
    drawAll(color, 0, 0);
}

SOLVANTA_COMPONENT(Text);

}  // namespace solvanta
