/*
 * Breaks a text into lines, settles the font size and places the visible characters. Paragraphs
 * measures the text once in fractions of the font size, so trying another size only means breaking
 * again at another width. The constructor shrinks until the lines fit or the last try is reached,
 * evens out centred lines, and then walks them from top to bottom.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/core/RunState.h"
#include "engine/text/Typefaces.h"
#include "engine/text/Utf8.h"

namespace solvanta {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestShare = 0.3f;

// Widths are in fractions of the font size.
struct Line {
    size_t first;
    size_t end;
    float width;
};

// The list must not be empty; Break returns at least one line, even for an empty text.
float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

class Paragraphs {
public:
    // Each entry of pens is the distance from the start of the text to that character, plus a last
    // one for the end. Kerning counts towards the first character of its pair, and a line end has
    // no width.
    Paragraphs(std::u32string characters, platform::Font& font) : text(std::move(characters)), pens{0} {
        for (size_t index = 0; index < text.size(); ++index) {
            const float kerning = index + 1 < text.size() ? font.Kerning(text[index], text[index + 1]) : 0;
            pens.push_back(pens.back() + (text[index] == '\n' ? 0 : font.Advance(text[index]) + kerning));
        }
    }

    char32_t At(size_t index) const { return text[index]; }
    // With pens 0, 0.5, 1.1 and 1.6, Width(1, 3) is 1.6 - 0.5 = 1.1.
    float Width(size_t first, size_t end) const { return pens[end] - pens[first]; }

    // A word longer than a line is left to stick out, unless words may be cut.
    std::vector<Line> Break(float maxWidth, bool cutWords) const {
        std::vector<Line> lines;
        // The bound includes the text's size, so that an empty text, or one that ends with a line
        // end, still gives a last, empty line.
        for (size_t first = 0; first <= text.size();) {
            const size_t paragraphEnd = std::min(text.find('\n', first), text.size());
            size_t end = WordEnd(first, paragraphEnd);
            while (end < paragraphEnd && Width(first, WordEnd(end + 1, paragraphEnd)) <= maxWidth) {
                end = WordEnd(end + 1, paragraphEnd);
            }
            // Steps over the space or line end at the break. A cut word has none, so the next line
            // then starts at end itself: with room for three equal letters, "abcde" becomes "abc"
            // and "de".
            size_t next = end + 1;
            while (cutWords && end > first + 1 && Width(first, end) > maxWidth) next = --end;
            lines.push_back({first, end, Width(first, end)});
            first = next;
        }
        return lines;
    }

    // The same number of lines, as even as they can be, so that no word is left alone on the last.
    std::vector<Line> Balance(std::vector<Line> lines) const {
        constexpr float Hair = 0.01f;
        for (;;) {
            // Every round narrows the widest line by at least Hair, so the loop ends. The last
            // lines that kept the count, with no word sticking out, are returned.
            const float narrower = Widest(lines) - Hair;
            std::vector<Line> tighter = Break(narrower, false);
            if (tighter.size() != lines.size() || Widest(tighter) > narrower) return lines;
            lines = std::move(tighter);
        }
    }

private:
    size_t WordEnd(size_t from, size_t limit) const { return std::min(text.find(' ', from), limit); }

    std::u32string text;
    std::vector<float> pens;
};

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), fontSize(request.fontSize) {
    platform::Font& font = RunState<Typefaces>().Font(request.weight);
    const Paragraphs paragraphs(DecodeUtf8(request.text), font);
    const Vec2 box = request.boxMax - request.boxMin;
    const Vec2 room{box.x > 0 ? box.x : Unlimited, box.y > 0 ? box.y : Unlimited};

    std::vector<Line> lines;
    for (;; fontSize *= ShrinkStep) {
        // From a size of 40 the limit is 12, and the last try is made at about 11.7, after 24
        // steps.
        const bool lastTry = !request.bestFit || fontSize <= request.fontSize * SmallestShare;
        // Unless cutWords is set, words are cut only on the last try, so shrinking is preferred to
        // cutting. Without bestFit the first try is the last.
        lines = paragraphs.Break(request.wrap ? room.x / fontSize : Unlimited, lastTry || request.cutWords);
        // The first line takes one font size and each further one the spacing: three lines at 1.2
        // give 3.4.
        const float height = 1 + request.lineSpacing * static_cast<float>(lines.size() - 1);
        extent = Vec2(Widest(lines), height) * fontSize;
        if (lastTry || (extent.x <= room.x && extent.y <= room.y)) break;
    }

    if (request.align == Text::Align::Centre) lines = paragraphs.Balance(std::move(lines));
    // Balancing keeps the number of lines, so only the width needs an update.
    extent.x = Widest(lines) * fontSize;

    // Capitals are centred in their line, which is what looks centred on a button.
    const float top = request.boxMax.y - (box.y - extent.y) * static_cast<float>(request.verticalAlign) / 2;
    // With a cap height of 0.7 the baseline lies 0.85 below the top, which leaves 0.15 above the
    // capitals and 0.15 under them.
    float baseline = top - (1 + font.CapHeight()) / 2 * fontSize;
    for (const Line& line : lines) {
        // An align value of 0 adds none of the spare room, 1 adds half and 2 adds all of it.
        const float left =
            request.boxMin.x + (box.x - line.width * fontSize) * static_cast<float>(request.align) / 2;
        for (size_t index = line.first; index < line.end; ++index) {
            const Vec2 pen(left + paragraphs.Width(line.first, index) * fontSize, baseline);
            if (paragraphs.At(index) > ' ')
                characters.push_back({paragraphs.At(index), static_cast<int>(index), pen});
        }
        baseline -= request.lineSpacing * fontSize;
    }
}

}  // namespace solvanta
