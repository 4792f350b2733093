/*
 * Converts between UTF-8 and code points; malformed bytes decode to the replacement character
 * instead of failing.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace solvanta {
namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t LastCharacter = 0x10ffff;
constexpr int BitsPerContinuation = 6;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0xc3 has two, and the mask 0x1f keeps its payload
        // 3. None means a single byte, and one means a stray continuation, which is replaced.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so the character after a cut
        // one is still decoded.
        for (; read < length && at < text.size() && IsContinuation(text[at]); ++read) {
            character = character << BitsPerContinuation | (text[at++] & 0x3f);
        }
        const bool sound =
            length == 0 || (length >= 2 && length <= 4 && read == length && character <= LastCharacter);
        characters += sound ? character : Replacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast below keeps the low byte: 0x20ac needs two continuations, its mark ends in
        // 0xe0, and the top bits 2 make 0xe2.
        const unsigned leadMark = continuations == 0 ? 0 : 0xff80u >> continuations;
        text += static_cast<char>(leadMark | character >> BitsPerContinuation * continuations);
        for (int left = continuations - 1; left >= 0; --left) {
            text += static_cast<char>(0x80 | (character >> BitsPerContinuation * left & 0x3f));
        }
    }
    return text;
}

}  // namespace solvanta
