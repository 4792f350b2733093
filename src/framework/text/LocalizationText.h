// The game's way to its texts.
#pragma once

#include <fmt/core.h>
#include <string>
#include <string_view>

namespace solvanta::LocalizationText {

// The game is in English, whatever the device speaks.
void Init();

// A key without a text gives the key itself.
std::string GetText(std::string_view textKey);

// Fills the placeholders {0}, {1}, ... with the arguments only, and pads or cuts them to a few dozen
// characters at most: a text may have come from the server. One that cannot be filled so is logged and
// left as it is.
std::string Fill(std::string_view text, fmt::format_args args);

// Fills the text of a key. When that cannot be done, the text shipped for the key is filled in its place,
// and failing that the text is left as it is.
std::string FillText(std::string_view textKey, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view textKey, const Args&... args) {
    return FillText(textKey, fmt::make_format_args(args...));
}

// Whether an episode's story text has been merged into the tables, and whether it lies in the download cache.
bool IsExistCurrentEpisodeText(int episodeCode);
bool IsCachedEpisodeScriptTextFile(int episodeCode);

// Merges a compressed table that was shipped with the game, and switches to the device's language.
void LoadAdditionalData(const std::string& fileName);

}  // namespace solvanta::LocalizationText
