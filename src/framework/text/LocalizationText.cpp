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

void Init() {
    Localization::SetLanguage("English");
}

std::string GetText(std::string_view textKey) {
    return Localization::Get(textKey);
}

std::string Fill(std::string_view text, fmt::format_args args) {
    try {
        return fmt::vformat(text, args);
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("The text \"{}\" cannot be filled in: {}", text, error.what()));
        return std::string(text);
    }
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
    const int rows =
        Localization::Import(ZipUtil::DecompressBytesFromFile(files.Shipped() / fileName).value_or(""));
    Log::Error(fmt::format("{}: {} rows imported", fileName, rows));
    const std::string language = platform::DeviceInfo::Read().language;
    if (Localization::HasLanguage(language)) Localization::SetLanguage(language);
}

}  // namespace solvanta::LocalizationText
