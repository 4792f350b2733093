#include "framework/text/LocalizationText.h"

#include <fmt/format.h>

#include "data/ZipUtil.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta::LocalizationText {
namespace {

// A label never needs more padding or digits than a line holds; a larger width or precision in a
// downloaded text could make one field cost gigabytes.
constexpr int MaxFieldWidth = 64;

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// True when every number in a field's spec, which can only be its fill, width or precision, is small,
// and no width or precision is taken from an argument.
bool IsBoundedSpec(std::string_view spec) {
    for (size_t at = 0; at < spec.size();) {
        if (spec[at] == '{' || spec[at] == '}') return false;
        if (!IsDigit(spec[at])) {
            ++at;
            continue;
        }
        int number = 0;
        for (; at < spec.size() && IsDigit(spec[at]); ++at) {
            number = number * 10 + (spec[at] - '0');
            if (number > MaxFieldWidth) return false;
        }
    }
    return true;
}

// Checks the fields before any is filled, so that a hostile one costs nothing. Whatever else is wrong
// with a text, the formatter finds.
bool HasBoundedFields(std::string_view text) {
    for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at)) {
        if (text.substr(at, 2) == "{{") {
            at += 2;
            continue;
        }
        const size_t end = text.find('}', at);
        if (end == text.npos) return false;
        const std::string_view field = text.substr(at + 1, end - at - 1);
        const size_t colon = field.find(':');
        if (colon != field.npos && !IsBoundedSpec(field.substr(colon + 1))) return false;
        at = end + 1;
    }
    return true;
}

std::optional<std::string> TryFill(std::string_view text, fmt::format_args args) {
    try {
        if (!HasBoundedFields(text))
            throw fmt::format_error("a field is too wide or takes its width from an argument");
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("The text \"{}\" cannot be filled in: {}", text, error.what()));
        return std::nullopt;
    }
}

}  // namespace

void Init() {
    Localization::SetLanguage("English");
}

std::string GetText(std::string_view textKey) {
    return Localization::Get(textKey);
}

std::string Fill(std::string_view text, fmt::format_args args) {
    return TryFill(text, args).value_or(std::string(text));
}

std::string FillText(std::string_view textKey, fmt::format_args args) {
    const std::string text = GetText(textKey);
    if (std::optional<std::string> filled = TryFill(text, args)) return *std::move(filled);
    const std::optional<std::string> shipped = Localization::FindShipped(textKey);
    if (shipped && *shipped != text) {
        if (std::optional<std::string> filled = TryFill(*shipped, args)) return *std::move(filled);
    }
    return text;
}

bool IsExistCurrentEpisodeText(int episodeCode) {
    const std::string term = fmt::format("EP{0}_Title", episodeCode);
    return Localization::Find(term).value_or(term) != term;
}

bool IsCachedEpisodeScriptTextFile(int episodeCode) {
    const auto& files = Service<platform::Files>();
    return files.Exists(files.Persistent() /
                        fmt::format("Language/{}/{}.csv", GameOptionInfo::Get().Language_ver, episodeCode));
}

void LoadAdditionalData(const std::string& fileName) {
    const auto& files = Service<platform::Files>();
    const int rows = Localization::ImportShipped(
        ZipUtil::DecompressBytesFromFile(files.Shipped() / fileName).value_or(""));
    Log::Error(fmt::format("{}: {} rows imported", fileName, rows));
    const std::string language = platform::DeviceInfo::Read().language;
    if (Localization::HasLanguage(language)) Localization::SetLanguage(language);
}

}  // namespace solvanta::LocalizationText
