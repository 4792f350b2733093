/*
 * SetData decides which goal sits in which slot and keeps that list; UpdateDisplay then looks up
 * each kept code in the stored remaining goals and refreshes its slot.
 */
#include "levelflow/goals/UIGoalItem.h"

#include "data/state/ZezuVirurGlobalDataStorage.h"
#include "engine/Prelude.h"

namespace solvanta {

void UIGoalItem::Bind(Binder& bind) {
    bind.Field("blockIcons", blockIcons);
    bind.Field("txtGoalAmouts", txtGoalAmouts);
    bind.Optional("successCheckIcon", successCheckIcon);
}

void UIGoalItem::SetData(const GoalList& goals) {
    shown = goals;
    // With 5 goals and 4 icons, 4 are kept. UpdateDisplay relies on this cut to stay within the
    // slots.
    shown.resize(std::min(goals.size(), blockIcons.size()));
    for (size_t slot = 0; slot < blockIcons.size(); ++slot) {
        blockIcons[slot]->Self().SetActive(slot < shown.size());
        if (slot >= shown.size()) continue;
        blockIcons[slot]->sprite = GoalIcon(shown[slot].code);
        txtGoalAmouts.at(slot)->SetNumber(std::max(shown[slot].count, 0));
        // Brings the count back in case an earlier level's goal left a check mark here.
        ShowDone(slot, false);
    }
}

void UIGoalItem::UpdateDisplay() {
    const auto& remaining = ZezuVirurGlobalDataStorage::Instance()->collectGoals;
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        const auto goal = remaining.find(shown[slot].code);
        // A code the storage does not hold keeps the count it was given.
        if (goal == remaining.end()) continue;
        txtGoalAmouts[slot]->SetNumber(std::max(goal->second, 0));
        if (goal->second <= 0) ShowDone(slot, true);
    }
}

void UIGoalItem::ShowDone(size_t slot, bool isDone) {
    // The check marks are optional. Without one for the slot, a finished goal goes on showing its
    // count, which is then 0.
    if (slot >= successCheckIcon.size()) return;
    successCheckIcon[slot]->SetActive(isDone);
    txtGoalAmouts[slot]->Self().SetActive(!isDone);
}

SOLVANTA_COMPONENT(UIGoalItem);
SOLVANTA_COMPONENT(UISlideLevelStartGoalItem);

}  // namespace solvanta
