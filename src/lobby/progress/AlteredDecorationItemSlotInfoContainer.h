// The server's changes to the prices and priorities that episode bundles give their slots.
#pragma once

#include <cstdint>
#include <vector>

#include "data/DataContainerBase.h"
#include "platform/Record.h"

namespace solvanta {

struct AlteredDecorationItemSlotInfo {
    int slotID = 0;
    int price = 0;
    int priority_1 = 0;
    int priority_2 = 0;
    uint32_t version = 0;
    RECORD_FIELDS(slotID, price, priority_1, priority_2, version)
};

class AlteredDecorationItemSlotInfoContainer final : public TWGFramework::DataContainerBase {
public:
    AlteredDecorationItemSlotInfoContainer();

    std::vector<AlteredDecorationItemSlotInfo> listAlteredSlots;
    RECORD_FIELDS(listAlteredSlots)

    uint32_t lastestVersion = 1;

    // After loading: keeps one row a slot, and finds the newest version.
    void InitData();
    void UpdateAlteredSlotList(const std::vector<AlteredDecorationItemSlotInfo>& newSlots);

    // All rows of the episode; it is for the slot to refuse an old one.
    std::vector<AlteredDecorationItemSlotInfo> GetNewerVersionSlotList(int episodeCode) const;
    uint32_t GetLastestSlotVersion() const { return lastestVersion; }

private:
    std::string ToJsonText() const override;
};

}  // namespace solvanta
