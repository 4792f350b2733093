// Texts by key and language. It starts with every table in assets/text, and in English.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvanta {

class Localization {
public:
    // Merges a comma-separated table: the first column holds the keys, and the header names the language of
    // each other column. "\n" in a text is a line break. Returns how many rows were taken.
    static int Import(std::string_view csv);

    // The same for a table that came with the game, whose texts stay at hand below any downloaded ones.
    static int ImportShipped(std::string_view csv);

    static void SetLanguage(std::string language);
    static const std::string& Language();
    static bool HasLanguage(std::string_view language);

    static std::optional<std::string> Find(std::string_view key);

    // The text that came with the game, whatever a download has put in its place.
    static std::optional<std::string> FindShipped(std::string_view key);

    // A key without a text gives the key itself.
    static std::string Get(std::string_view key);
};

}  // namespace solvanta
