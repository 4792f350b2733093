/*
 * Derives an episode's state from its slot entries: building fills them, and the counts decide
 * whether it is clear and which cutscenes are due.
 */
#include "lobby/progress/EpisodeProgressInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"

namespace solvanta {

std::string EpisodeProgressInfo::episodeTitleKey() const {
    return fmt::format("EP{}_Title", episodeCode);
}

std::string EpisodeProgressInfo::episodeDescKey() const {
    return fmt::format("EP{}_Description", episodeCode);
}

bool EpisodeProgressInfo::IsClear() const {
    // An empty list compares 0 with 0 and counts as clear.
    return GetPlacedSlotCount() == std::ssize(selectedSlotItems);
}

int EpisodeProgressInfo::GetPlacedSlotCount() const {
    return static_cast<int>(std::ranges::count_if(selectedSlotItems, [](int entry) { return entry >= 0; }));
}

void EpisodeProgressInfo::UpdateSlotItem(int nSlotNo, int idx) {
    if (nSlotNo < 0) return;
    // Writing slot 4 of a 2-entry list grows it to 5, and the skipped slots 2 and 3 become
    // NotBuilt.
    if (nSlotNo >= std::ssize(selectedSlotItems)) selectedSlotItems.resize(nSlotNo + 1, NotBuilt);
    // Variant 0 is stored as 1.
    selectedSlotItems[nSlotNo] = idx + 1;
}

bool EpisodeProgressInfo::IsAbleToEnter() const {
    return episodeCode <= GameOptionInfo::Get().FinalEpisodeCode &&
           episodeCode <= DataManager::EpisodeProgress().lastEpisodeCode;
}

}  // namespace solvanta
