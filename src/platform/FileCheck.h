// A check that a kept file carries inside itself, so that a changed byte is found when the file is read,
// even where the text still parses as what it should be.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvanta::platform {

struct FileCheck {
    // A JSON object with the check as its first member, which readers that do not know it ignore.
    static std::string AddToObject(std::string_view object);
    // The object without its check; itself when it has none, as a file of an earlier build; nothing when
    // the check fails.
    static std::optional<std::string> TakeFromObject(std::string_view text);

    // Any text, with its check on a line after it.
    static std::string AddLine(std::string_view text);
    // The text before its check line; itself when it has none; nothing when the check fails.
    static std::optional<std::string> TakeLine(std::string_view text);
};

}  // namespace solvanta::platform
