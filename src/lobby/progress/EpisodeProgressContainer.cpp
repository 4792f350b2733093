/*
 * Orders the career episodes by their place in the list and decides which of them is unlocked.
 * MoveToNextEpisode changes lastEpisodeCode and leaves currentEpisodeCode alone.
 * EpisodeProgressInfo::IsAbleToEnter reads lastEpisodeCode through DataManager.
 */
#include "lobby/progress/EpisodeProgressContainer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/content/EpisodeAssetManager.h"
#include "data/state/DefineValues.h"
#include "platform/RecordJson.h"

namespace solvanta {

EpisodeProgressContainer::EpisodeProgressContainer()
    : EpisodeProgressBase(DefineValues::EpisodeProgressCompression,
                          DefineValues::DEF_EpisodeProgressCacheFileName) {}

std::string EpisodeProgressContainer::ToJsonText() const {
    return platform::ToJsonText(*this);
}

int EpisodeProgressContainer::GetNextEpisodeCode(int targetCode) const {
    const EpisodeProgressInfo* target = FindEpisode(targetCode);
    // A target at index 2 gives 3, and one without a record gives 0. In a list of 5, index 4 gives
    // 5, which fails the size check and returns -1.
    const size_t next = target ? target - episodeProgressInfo.data() + 1 : 0;
    return next < episodeProgressInfo.size() ? episodeProgressInfo[next].episodeCode : -1;
}

bool EpisodeProgressContainer::HasNewEpisode() const {
    // Opened episodes beyond the current code are left out.
    return std::ranges::any_of(episodeProgressInfo, [this](const EpisodeProgressInfo& episode) {
        return episode.isOpened && episode.HaveToPlayPrologueCutscene() &&
               episode.episodeCode <= currentEpisodeCode;
    });
}

bool EpisodeProgressContainer::MoveToNextEpisode() {
    const int next = GetNextEpisodeCode(currentEpisodeCode);
    // At the final episode, or with no record to follow, nothing is changed or downloaded.
    if (currentEpisodeCode >= GameOptionInfo::Get().FinalEpisodeCode || next < 0) return false;
    lastEpisodeCode = next;
    EpisodeAssetManager::CheckAndDownloadLatterEpisodes(next);
    return true;
}

int EpisodeProgressContainer::GetMyMaxEpisodeCode() const {
    const EpisodeProgressInfo* last = FindEpisode(lastEpisodeCode);
    // Falls back to the current episode when the last one has no record or lies beyond
    // FinalEpisodeCode.
    return last && last->IsAbleToEnter() ? lastEpisodeCode : DataManager::CurrentEpisodeCode();
}

}  // namespace solvanta
