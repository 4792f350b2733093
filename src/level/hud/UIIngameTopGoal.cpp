/*
 * Shows the collected goals and keeps them current by signal. LevelStart picks the view made for
 * the number of goal blocks, has it pair each goal code with a slot, and then listens; an update
 * is matched to its slot by code. LevelFinish stops the listening.
 */
#include "level/hud/UIIngameTopGoal.h"

#include "board/Managers.h"
#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/assets/Binder.h"
#include "framework/events/SignalManager.h"
#include "framework/events/SignalTypes.h"
#include "level/IngameDataStorage.h"
#include "level/IngameStateManager.h"
#include "level/hud/UIGoalSlot.h"

namespace solvanta {

using GoalSignals = SignalManager<GoalCollectingData>;

void UIIngameTopGoalItem::Fill() {
    const std::vector<Ref<UIGoalSlot>> slots = Self().GetAllInChildren<UIGoalSlot>();
    entries.clear();
    for (const auto& [code, count] : ZezuVirurGlobalDataStorage::Instance()->collectGoals) {
        // The number of entries is also the index of the next free slot. Goals beyond the last
        // slot get no entry, so UpdateDisplay ignores their signals.
        if (entries.size() == slots.size()) break;
        const Ref<UIGoalSlot> slot = slots[entries.size()];
        slot->SetGoal(IngameStateManager::GetGoalImageDic(code).sprite, count);
        entries[code] = {slot, count};
    }
}

void UIIngameTopGoalItem::UpdateDisplay(const GoalCollectingData& data) {
    const auto found = entries.find(data.code);
    if (found == entries.end()) return;
    Entry& entry = found->second;
    // The change is negative, so 5 left and a change of -2 give 3. SetCount shows the check mark
    // from 0 down.
    entry.left += data.decreaseCount;
    entry.slot->SetCount(entry.left, "kd_sfx_ui_in_goal_complete");
}

void UIIngameTopGoal::Bind(Binder& bind) {
    bind.Field("viewGoalItems", viewGoalItems);
}

void UIIngameTopGoal::LevelStart() {
    if (const size_t goals = Storage().goalBlocks.size(); goals > 0) {
        _activeGoalItem = viewGoalItems.at(goals - 1);
        for (const Ref<UIIngameTopGoalItem>& view : viewGoalItems)
            view->Self().SetActive(view == _activeGoalItem);
        _activeGoalItem->Fill();
    }
    LevelFinish();  // A second start must not hear everything twice.
    GoalSignals::AddListener(SignalTypes::UPDATE_GOAL_BLOCK_DISPLAY, {this, &UIIngameTopGoal::UpdateDisplay});
}

void UIIngameTopGoal::LevelFinish() {
    // LevelStart calls this too, and on a first start there is no listener to remove yet.
    GoalSignals::RemoveListener(SignalTypes::UPDATE_GOAL_BLOCK_DISPLAY,
                                {this, &UIIngameTopGoal::UpdateDisplay});
}

void UIIngameTopGoal::UpdateDisplay(GoalCollectingData data) {
    if (_activeGoalItem) _activeGoalItem->UpdateDisplay(data);
}

SOLVANTA_COMPONENT(UIIngameTopGoalItem);
SOLVANTA_COMPONENT(UIIngameTopGoal);

}  // namespace solvanta
