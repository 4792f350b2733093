/*
 * Splits a line into a command and its arguments, which stay text until an accessor reads one by
 * index, counted from zero after the command. A missing argument or one of the wrong kind throws
 * DriveError only then.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "drive/DriveError.h"

namespace solvanta::drive {
namespace {

template <class Value>
Value Parse(const std::string& word, std::string_view kind) {
    Value value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // Leftover characters are refused, so 12x is no number and 1.5 no whole number. from_chars
    // itself accepts inf and nan.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw DriveError(fmt::format("'{}' is not {}", word, kind));
    }
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    std::istringstream in{std::string(line)};
    // Blanks are skipped first, so trailing ones add no empty word, and # starts a comment only
    // where a word would begin: a#b stays whole.
    while (in >> std::ws && !in.eof() && in.peek() != '#') {
        std::string& word = command.empty() ? command : words.emplace_back();
        if (!(in >> std::quoted(word))) throw DriveError("a quote is not closed");
    }
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= words.size()) throw DriveError("an argument is missing");
    return words[index];
}

double Arguments::Number(size_t index) const {
    return Parse<double>(Word(index), "a number");
}
int Arguments::Integer(size_t index) const {
    return Parse<int>(Word(index), "a whole number");
}

bool Arguments::OnOrOff(size_t index) const {
    const std::string& word = Word(index);
    if (word != "on" && word != "off") throw DriveError(fmt::format("'{}' is neither on nor off", word));
    return word == "on";
}

std::string Arguments::Rest(size_t index) const {
    // One space joins the words, whatever stood between them in the line.
    std::string text = Word(index);
    while (++index < words.size()) text += ' ' + words[index];
    return text;
}

}  // namespace solvanta::drive
