// WAITING: only what the progress containers call.
#include "lobby/episode/EpisodeData.h"

namespace solvanta {

int EpisodeData::EpisodeCode() const {
    return 0;
}

void EpisodeData::UpdateProgressData(std::vector<int>&) {}
void EpisodeData::UpdateProgressSlotData(int, int) {}

}  // namespace solvanta
