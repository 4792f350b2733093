/*
 * Orders the special episodes by code arithmetic instead of list position, so a gap in the
 * instalments leads on to the next episode number.
 */
#include "lobby/progress/SpecialEpisodeProgressContainer.h"

#include <algorithm>

#include "data/state/DefineValues.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/RecordJson.h"

namespace solvanta {

SpecialEpisodeProgressContainer::SpecialEpisodeProgressContainer()
    : EpisodeProgressBase(DefineValues::EpisodeProgressCompression,
                          DefineValues::DEF_SpecialEpisodeProgressCacheFileName) {}

std::string SpecialEpisodeProgressContainer::ToJsonText() const {
    return platform::ToJsonText(*this);
}

int SpecialEpisodeProgressContainer::GetNextEpisodeCode(int targetCode) const {
    // For 1012 the candidates are 1013, then instalment 1 of number 102. The first one with a
    // record wins, and with neither the result is -1.
    for (const int code : {targetCode + 1, GlobalFunctions::GetEpisodeCode(EpisodeNoOf(targetCode) + 1, 1)}) {
        if (FindEpisode(code)) return code;
    }
    return -1;
}

bool SpecialEpisodeProgressContainer::HasNewEpisode() const {
    // Unlike the career check, this sets no limit by the current code.
    return std::ranges::any_of(episodeProgressInfo, [](const EpisodeProgressInfo& episode) {
        return episode.isOpened && episode.HaveToPlayPrologueCutscene();
    });
}

}  // namespace solvanta
