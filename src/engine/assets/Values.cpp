/*
 * Turns text into typed values with one overload per type, and throws an AssetError quoting the
 * text when it does not fit. Numbers pass through ReadNumber, while named values pass through
 * ParseChoice, whose index becomes the value. Strings are taken as they are, blanks included.
 */
#include "engine/assets/Values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace solvanta {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw AssetError(fmt::format("\"{}\" is not {}", text, expected));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Succeeds only if the whole text is one number in range: "12px" stops at the p and fails, as does
// empty text. Leading blanks fail too, which is why callers trim first.
template <class Number, class... Base>
bool ReadNumber(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(separators), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // The last piece has no separator behind it, so the step is capped at what is left;
        // removing more than that is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

// The match is exact, so case and surrounding blanks count.
size_t ParseChoice(std::string_view text, std::initializer_list<std::string_view> choices) {
    const auto match = std::ranges::find(choices, text);
    if (match == choices.end()) Refuse(text, fmt::format("one of {}", fmt::join(choices, ", ")));
    return static_cast<size_t>(match - choices.begin());
}

void ParseValue(std::string_view text, bool& value) {
    value = ParseChoice(text, {"false", "true"}) == 1;
}

void ParseValue(std::string_view text, int& value) {
    if (!ReadNumber(Trim(text), value)) Refuse(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    if (!ReadNumber(Trim(text), value)) Refuse(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    text = Trim(text);
    const size_t blank = text.find_first_of(Blanks);
    // Without a blank the one number serves for both axes. "3 4" gives 3 and 4, while "1 2 3"
    // leaves "2 3" as the second number and is refused.
    const std::string_view second = blank == text.npos ? text : Trim(text.substr(blank));
    if (!ReadNumber(text.substr(0, blank), value.x) || !ReadNumber(second, value.y)) {
        Refuse(text, "one or two numbers");
    }
}

void ParseValue(std::string_view text, Color& value) {
    // Text without the # becomes empty here and fails the length check below. Short forms are
    // widened to eight digits: "#f80" becomes "ff8800", then "ff8800ff".
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    if (digits.size() != 8 || !ReadNumber(digits, rgba, 16)) Refuse(text, "a colour");
    // The low byte is alpha, so the shift leaves the rgb that Hex expects: 0xff8800ff gives
    // 0xff8800 and an alpha of 1.
    value = Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xff) / 255);
}

void ParseValue(std::string_view text, Ease& value) {
    // The index is cast straight to Ease, so these names must keep the order of the enum: "InSine"
    // gives 1.
    value = static_cast<Ease>(ParseChoice(
        text,
        {"Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
         "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
         "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
         "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
         "InBounce",  "OutBounce",  "InOutBounce"}));
}

void ParseValue(std::string_view text, Layer& value) {
    value = static_cast<Layer>(ParseChoice(
        text, {"Background", "World", "Effects", "Hud", "Window", "Popup", "Overlay", "Blocker", "System"}));
}

}  // namespace solvanta
