// The player's way through the career episodes, which follow one another in the order of the list.
#pragma once

#include "data/state/EPISODE_TYPE.h"
#include "lobby/progress/EpisodeProgressBase.h"

namespace solvanta {

class EpisodeProgressContainer final : public EpisodeProgressBase {
public:
    EpisodeProgressContainer();

    EPISODE_TYPE episodeType = EPISODE_TYPE::CAREER;
    RECORD_FIELDS(episodeType, currentEpisodeCode, lastEpisodeCode, finalEpisodeCode, episodeProgressInfo)

    int EpisodeNoOf(int episodeCode) const override { return EpisodeProgressInfo::EpisodeNoOf(episodeCode); }

    // The first episode follows a code that has no record.
    int GetNextEpisodeCode(int targetCode) const override;
    bool HasNewEpisode() const override;

    // Unlocks the episode after the current one; the player goes there by choosing it.
    bool MoveToNextEpisode();
    int GetLastEpisodeIndex() const { return GetEpisodeIndex(lastEpisodeCode); }
    int GetMyMaxEpisodeCode() const;

private:
    std::string ToJsonText() const override;
};

}  // namespace solvanta
