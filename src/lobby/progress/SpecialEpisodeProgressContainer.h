// The player's way through the special episodes, which follow one another by their codes.
#pragma once

#include "lobby/progress/EpisodeProgressBase.h"

namespace solvanta {

class SpecialEpisodeProgressContainer final : public EpisodeProgressBase {
public:
    SpecialEpisodeProgressContainer();

    int EpisodeNoOf(int episodeCode) const override { return episodeCode / 10; }

    // The next instalment of the same episode, or else the first of the next episode.
    int GetNextEpisodeCode(int targetCode) const override;
    bool HasNewEpisode() const override;

private:
    std::string ToJsonText() const override;
};

}  // namespace solvanta
