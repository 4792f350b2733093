/*
 * Brings an episode's story text into Localization, from the cached file if that holds terms and
 * otherwise by download. Both ways end in LoadAdditionalData, which records the episode in merged,
 * so that later calls for it do nothing more.
 */
#include "data/content/DownloadLanguageText.h"

#include <fmt/format.h>

#include "data/CacheFile.h"
#include "data/content/ContentLimits.h"
#include "data/content/Download.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "framework/util/GlobalFunctions.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {
namespace {

platform::Path TextFolders() {
    return Service<platform::Files>().Persistent() / "Language";
}

platform::Path TextFile(int episodeCode) {
    return TextFolders() / fmt::format("{}/{}.csv", GameOptionInfo::Get().Language_ver, episodeCode);
}

}  // namespace

void DownloadLanguageText::CheckAndUpdateEpisodeText(int episodeCode, Action<bool> callBack) {
    if (merged.contains(episodeCode)) return;
    RemoveOldCacheFolders(TextFolders(), GameOptionInfo::Get().Language_ver);
    LoadTextData(episodeCode, std::move(callBack));
}

void DownloadLanguageText::LoadTextData(int episodeCode, Action<bool> callBack) {
    const std::optional<std::string> cached =
        ReadLimitedFile(TextFile(episodeCode), ContentLimits::MaxStoryTextBytes);
    // A cached file without terms does not end the search: the text is then downloaded.
    if (cached && LoadAdditionalData(episodeCode, *cached)) return;
    StartRoutine(
        CoDownload(episodeCode, GlobalFunctions::GetEpisodeTextURI(episodeCode), true, std::move(callBack)));
}

bool DownloadLanguageText::LoadAdditionalData(int key, std::string data) {
    if (merged.contains(key)) return true;
    // Works on the parameter's own copy, so the bytes that CoDownload keeps still have their
    // carriage returns.
    std::erase(data, '\r');
    if (Localization::Import(data) == 0) {
        Log::Error(fmt::format("The story text {} holds no terms", key));
        return false;
    }
    merged.insert(key);
    return true;
}

Routine DownloadLanguageText::CoDownload(int episodeCode, std::string sUrl, bool saveFileIfSuccess,
                                         Action<bool> onComplete) {
    // Fixed before the wait, so that a text version that changes meanwhile does not redirect the
    // file.
    const platform::Path file = TextFile(episodeCode);
    Download download(sUrl, ContentLimits::MaxStoryTextBytes);
    while (!download.IsDone()) co_await NextFrame();

    const bool success = download.Succeeded() && LoadAdditionalData(episodeCode, download.Bytes());
    // The keeping is claimed last, so a failed merge does not use it up. When two routines share a
    // reply, both succeed but only one writes the file.
    if (success && saveFileIfSuccess && download.TakeTheKeeping()) KeepDownloadSoon(file, download.Bytes());
    onComplete(success);
}

}  // namespace solvanta
