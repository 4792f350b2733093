/*
 * Brings outside state onto the episode's slots: the player's choices by position, and the
 * server's rows by slot id. FindSlot guards the single-slot updates against indexes out of range.
 * Position and id agree only while the list is in the order of the slot numbers.
 */
#include "lobby/episode/EpisodeData.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/util/GlobalFunctions.h"
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"

namespace solvanta {

int EpisodeData::EpisodeCode() const {
    return GlobalFunctions::GetEpisodeCode(episodeNo, episodeSubNo);
}

void EpisodeData::UpdateProgressData(std::vector<int>& selectedSlotItems) {
    const size_t slotCount = listDecorationSlots.size();
    if (selectedSlotItems.size() != slotCount) {
        Log::Error(fmt::format("{0}, {1} episode count error", slotCount, selectedSlotItems.size()));
    }
    if (selectedSlotItems.size() < slotCount)
        selectedSlotItems.resize(slotCount, DecorationItemSlot::NotBuilt);

    for (size_t index = 0; index < slotCount; ++index) {
        // The saved list counts from 1 and uses 0 for unbuilt, so 1 selects variant 0. The max
        // keeps a filled-in -1 at -1 instead of -2.
        listDecorationSlots[index].SelectDecorationItem(std::max(selectedSlotItems[index], 0) - 1);
    }
}

void EpisodeData::UpdateProgressSlotData(int nSlotIdx, int nSelectedIdx) {
    if (DecorationItemSlot* slot = FindSlot(nSlotIdx)) slot->SelectDecorationItem(nSelectedIdx);
}

void EpisodeData::UpdateSlotList(const std::vector<AlteredDecorationItemSlotInfo>& newerSlotList) {
    for (const AlteredDecorationItemSlotInfo& row : newerSlotList) {
        DecorationItemSlot* slot = FindSlot(DecorationItemSlot::SlotIndexOf(row.slotID));
        // The index uses just the last two digits, so 103 and 203 both lead to index 2. Comparing
        // whole ids drops rows meant for another slot.
        if (slot && slot->slotID == row.slotID) slot->UpdateSlotInfo(row);
    }
}

DecorationItemSlot* EpisodeData::FindSlot(int index) {
    return index >= 0 && index < std::ssize(listDecorationSlots) ? &listDecorationSlots[index] : nullptr;
}

}  // namespace solvanta
