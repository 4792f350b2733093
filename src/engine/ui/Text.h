// Shows a text in its object's rectangle: wrapped, outlined, and shrunk until it fits.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Graphic.h"

namespace solvanta {

struct TextLayout;

class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Weight { ExtraBold, Bold };

    float fontSize = 44;
    Weight weight = Weight::ExtraBold;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.2f;
    bool wrap = true;
    bool bestFit = true;
    // For a text without spaces, such as an address: it breaks anywhere before it shrinks.
    bool cutWords = false;

    // The outline's width and how far its shadow drops are fractions of the font size.
    Color outline = Color::Clear();
    float outlineWidth = 0.085f;
    float drop = 0.06f;

    // Shows only the first characters, in their final places. Negative shows all.
    int visibleCharacters = -1;

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    void SetNumber(long long number) { text = std::to_string(number); }

    // The room that the text takes as it is laid out now.
    Vec2 Extent();

private:
    const TextLayout& Layout();

    std::string text;
    std::shared_ptr<const TextLayout> layout;
};

}  // namespace solvanta
