/*
 * Fills the row by position, from the first goal on. Goals beyond the last icon are dropped, and
 * slots beyond the last goal keep what they had, so Show is what clears old marks.
 */
#include "levelflow/goals/UIContinuePopUpGoalItem.h"

#include "engine/Prelude.h"

namespace solvanta {

void UIContinuePopUpGoalItem::Bind(Binder& bind) {
    bind.Field("IconGoalList", IconGoalList);
    bind.Field("IconClearList", IconClearList);
    bind.Field("IconUnClearList", IconUnClearList);
}

void UIContinuePopUpGoalItem::Show() {
    for (const Ref<Object>& mark : IconClearList) mark->SetActive(false);
    for (const Ref<Object>& mark : IconUnClearList) mark->SetActive(false);
}

void UIContinuePopUpGoalItem::SetData(const GoalList& remaining) {
    for (size_t i = 0; i < std::min(remaining.size(), IconGoalList.size()); ++i) {
        IconGoalList[i]->sprite = GoalIcon(remaining[i].code);
        IconGoalList[i]->SetNativeSize();
        // Both mark lists need an entry for each icon in use, since at() throws otherwise. A count
        // of 0 is done, 1 is not.
        IconClearList.at(i)->SetActive(remaining[i].count <= 0);
        IconUnClearList.at(i)->SetActive(remaining[i].count > 0);
    }
}

SOLVANTA_COMPONENT(UIContinuePopUpGoalItem);

}  // namespace solvanta
