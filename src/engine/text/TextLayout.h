// Where each character of a text goes: line breaks, the size that fits, and alignment.
#pragma once

#include <vector>

#include "engine/ui/Text.h"

namespace solvanta {

struct TextLayout {
    struct Request {
        std::string text;
        Vec2 boxMin, boxMax;  // A side without length is unlimited.
        float fontSize;
        float lineSpacing;
        Text::Weight weight;
        Text::Align align;
        Text::VerticalAlign verticalAlign;
        bool wrap;
        bool bestFit;
        bool cutWords;

        bool operator==(const Request&) const = default;
    };

    struct Placed {
        char32_t character;
        int index;
        Vec2 pen;
    };

    explicit TextLayout(Request wanted);

    Request request;
    float fontSize;
    Vec2 extent{};
    std::vector<Placed> characters;
};

}  // namespace solvanta
