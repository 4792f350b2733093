// The room itself: holds the slot items, and shifts so that the one being chosen is clear of the tray.
#pragma once

#include <optional>
#include <vector>

#include "data/state/EPISODE_TYPE.h"
#include "engine/scene/Object.h"

namespace solvanta {

class DecorationItemSlot;
class UIEpisodeSlotItem;

class UIEpisodeView : public Component {
public:
    // Whose episode stands here; none before the first load.
    std::optional<EPISODE_TYPE> shownType;

    void SetMySlotList(std::vector<Ref<UIEpisodeSlotItem>> mySlots) { mySlotList = std::move(mySlots); }
    void ClearSlots();

    void CheckMoveUpAndDown(const DecorationItemSlot* slotInfo);
    void CheckReturnDefaultPos(bool isConfirm);

    // Only a wide screen leaves some of the background to scroll to.
    static bool CanMoveByFactor();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShiftTo(float y);

    std::vector<Ref<UIEpisodeSlotItem>> mySlotList;
};

}  // namespace solvanta
