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

// Fills the placeholders {0}, {1}, ... A text that does not fit its arguments is logged and left as it is.
std::string Fill(std::string_view text, fmt::format_args args);

template <class... Args>
std::string Format(std::string_view textKey, const Args&... args) {
    return Fill(GetText(textKey), fmt::make_format_args(args...));
}

// Whether an episode's story text has been merged into the tables, and whether it lies in the download cache.
bool IsExistCurrentEpisodeText(int episodeCode);
bool IsCachedEpisodeScriptTextFile(int episodeCode);

// Merges a compressed table that was shipped with the game, and switches to the device's language.
void LoadAdditionalData(const std::string& fileName);

}  // namespace solvanta::LocalizationText
