/*
 * Keeps the altered slots as one row a slot and tracks the highest version seen. Loaded rows and
 * new ones from the server go through the same merge.
 */
#include "lobby/progress/AlteredDecorationItemSlotInfoContainer.h"

#include <algorithm>

#include "data/Lookup.h"
#include "data/state/DefineValues.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/RecordJson.h"

namespace solvanta {

using Slots = std::vector<AlteredDecorationItemSlotInfo>;

AlteredDecorationItemSlotInfoContainer::AlteredDecorationItemSlotInfoContainer()
    : DataContainerBase(DefineValues::EpisodeProgressCompression,
                        DefineValues::DEF_AlteredDecorationSlotCacheFileName) {}

std::string AlteredDecorationItemSlotInfoContainer::ToJsonText() const {
    return platform::ToJsonText(*this);
}

void AlteredDecorationItemSlotInfoContainer::InitData() {
    // The list is emptied first, so that its rows are merged afresh and duplicates collapse into
    // the last one. Merged into itself, each row would find a match and the duplicates would stay.
    UpdateAlteredSlotList(std::exchange(listAlteredSlots, {}));
}

void AlteredDecorationItemSlotInfoContainer::UpdateAlteredSlotList(const Slots& newSlots) {
    for (const AlteredDecorationItemSlotInfo& slot : newSlots) {
        // Only ever rises, whichever row ends up stored.
        lastestVersion = std::max(lastestVersion, slot.version);
        // A later row replaces the stored one without comparing versions.
        if (auto* stored = FindRow(listAlteredSlots, &AlteredDecorationItemSlotInfo::slotID, slot.slotID)) {
            *stored = slot;
        } else {
            listAlteredSlots.push_back(slot);
        }
    }
}

Slots AlteredDecorationItemSlotInfoContainer::GetNewerVersionSlotList(int episodeCode) const {
    Slots slots;
    for (const AlteredDecorationItemSlotInfo& slot : listAlteredSlots) {
        if (GlobalFunctions::GetEpisodeCodeFromSlotID(slot.slotID) == episodeCode) slots.push_back(slot);
    }
    return slots;
}

}  // namespace solvanta
