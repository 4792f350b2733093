#include "platform/FileCheck.h"

#include <algorithm>
#include <cctype>

#include "platform/Hash.h"

namespace solvanta::platform {
namespace {

// Enough that no damage goes unseen, and short beside the smallest kept file.
constexpr size_t CheckDigits = 16;
constexpr std::string_view ObjectOpening = R"({"fileCheck":")";

std::string CheckOf(std::string_view covered) {
    return Sha256Hex(covered).substr(0, CheckDigits);
}

bool IsCheck(std::string_view text) {
    return text.size() == CheckDigits && std::ranges::all_of(text, [](char digit) {
               return std::isxdigit(static_cast<unsigned char>(digit));
           });
}

}  // namespace

// The check covers everything after the opening brace, so that it is read without parsing the object.
std::string FileCheck::AddToObject(std::string_view object) {
    if (!object.starts_with('{')) return std::string(object);
    const std::string_view rest = object.substr(1);
    const size_t first = rest.find_first_not_of(" \n\t\r");
    const bool isEmpty = first == std::string_view::npos || rest[first] == '}';
    std::string text(ObjectOpening);
    text += CheckOf(rest);
    text += isEmpty ? "\"" : "\",";
    text += rest;
    return text;
}

// An opening with one changed byte is damage too, or its object would be read unchecked.
std::optional<std::string> FileCheck::TakeFromObject(std::string_view text) {
    if (!text.starts_with(ObjectOpening)) {
        const std::string_view opening = text.substr(0, ObjectOpening.size());
        const auto differ = std::ranges::mismatch(opening, ObjectOpening).in1 - opening.begin();
        const bool isOneOff = opening.size() == ObjectOpening.size() &&
                              opening.substr(static_cast<size_t>(differ) + 1) ==
                                  ObjectOpening.substr(static_cast<size_t>(differ) + 1);
        if (isOneOff) return std::nullopt;
        return std::string(text);
    }
    const std::string_view check = text.substr(ObjectOpening.size(), CheckDigits);
    std::string_view rest = text.substr(std::min(text.size(), ObjectOpening.size() + CheckDigits));
    if (!IsCheck(check) || !rest.starts_with('"')) return std::nullopt;
    rest.remove_prefix(1);
    if (rest.starts_with(',')) rest.remove_prefix(1);
    if (CheckOf(rest) != check) return std::nullopt;
    return "{" + std::string(rest);
}

std::string FileCheck::AddLine(std::string_view text) {
    return std::string(text) + "\n" + CheckOf(text) + "\n";
}

// A frame with one changed byte is damage too, or the text would be read unchecked.
std::optional<std::string> FileCheck::TakeLine(std::string_view text) {
    constexpr size_t FrameSize = CheckDigits + 2;
    if (text.size() < FrameSize) return std::string(text);
    const std::string_view frame = text.substr(text.size() - FrameSize);
    const std::string_view check = frame.substr(1, CheckDigits);
    const int faults = (frame.front() != '\n') + (frame.back() != '\n') +
                       static_cast<int>(std::ranges::count_if(check, [](char digit) {
                           return !std::isxdigit(static_cast<unsigned char>(digit));
                       }));
    if (faults > 1) return std::string(text);
    const std::string_view covered = text.substr(0, text.size() - FrameSize);
    if (faults == 1 || CheckOf(covered) != check) return std::nullopt;
    return std::string(covered);
}

}  // namespace solvanta::platform
