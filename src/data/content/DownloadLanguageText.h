// Fetches an episode's story text once for each text version, and merges it into the game's texts.
#pragma once

#include <set>
#include <string>

#include "framework/core/Singleton.h"

namespace solvanta {

class DownloadLanguageText : public Singleton<DownloadLanguageText> {
public:
    // The callback follows a download only: not a text that is merged already, nor one read from the cache.
    void CheckAndUpdateEpisodeText(int episodeCode, Action<bool> callBack = {});

    // The same, without clearing out the older versions.
    void LoadTextData(int episodeCode, Action<bool> callBack = {});

    // False for data that holds no text.
    bool LoadAdditionalData(int key, std::string data);

private:
    Routine CoDownload(int episodeCode, std::string sUrl, bool saveFileIfSuccess, Action<bool> onComplete);

    std::set<int> merged;
};

}  // namespace solvanta
