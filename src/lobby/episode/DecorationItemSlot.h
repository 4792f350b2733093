// One thing to build in an episode: where it stands, what it costs, and the variants to choose from.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "lobby/cutscene/CutsceneDataContainer.h"

namespace solvanta {

class Atlas;
struct AlteredDecorationItemSlotInfo;

struct DecorationItem {
    int itemID = 0;
};

struct DecorationItemDetail : DecorationItem {
    std::string spriteName;
    Template prefItem;  // Only for a variant that moves.
};

// What the author decides.
struct DecorationItemSlotInfo {
    static constexpr int DemolitionCategory = 1;

    int slotID = 0;
    std::string itemName;  // A text key.
    int slotCategory = 0;
    int slotType = 0;
    Vec2 iconPos{};
    int price = 0;
    int layerPriority = 0;
    int priority_1 = 0;  // The group, and its place among the offers.
    int priority_2 = 0;  // The place inside the group; the others wait for the slot that has 0.
    bool hasDefaultImage = false;
    std::vector<DecorationItemDetail> itemList;
    CutsceneDataContainer cutscene;
    std::shared_ptr<const Atlas> slotAtlas;
    std::shared_ptr<const Atlas> episodeAtlas;

    static int SlotIndexOf(int slotID) { return slotID % 100 - 1; }
    int SlotIndex() const { return SlotIndexOf(slotID); }
};

// The same with the server's changes and the player's choice.
class DecorationItemSlot : public DecorationItemSlotInfo {
public:
    static constexpr int NotBuilt = -1;

    uint32_t slotVersion = 0;
    int CurrnetSelectedItemIdx = NotBuilt;

    uint32_t SlotVersion() const { return slotVersion == 0 ? 1 : slotVersion; }
    int GetCurrentSelectedItemIdx() const { return CurrnetSelectedItemIdx; }
    void SelectDecorationItem(int nIdx) { CurrnetSelectedItemIdx = nIdx; }
    bool IsBuilt() const { return CurrnetSelectedItemIdx >= 0; }
    bool IsDemolitionSlot() const { return slotCategory == DemolitionCategory; }
    bool ValidateData() const { return true; }

    // What stands there now. All of these give none where there is nothing to show.
    Sprite GetSlotDecorationImage() const;
    Sprite GetSlotDecorationImage(int idx) const;
    Sprite GetDefaultDecorationImage() const;
    Sprite GetItemIcon(int idx) const;
    Sprite GetSlotIcon() const;

    // A slot is animated when its first variant is.
    Template TryGetAnimationObj(int nIdx) const;
    Template GetSlotDecorationAnimatopmObject(int idx) const;

    // Takes the server's price and priorities, if they are newer.
    void UpdateSlotInfo(const AlteredDecorationItemSlotInfo& newInfo);

private:
    bool HasItem(int idx) const { return idx >= 0 && idx < std::ssize(itemList); }
};

}  // namespace solvanta
