// A row of goals on a popup, each an icon with a count. Slots without a goal are hidden, so the row centres.
#pragma once

#include "engine/scene/Object.h"
#include "levelflow/goals/GoalList.h"

namespace solvanta {

class Image;
class Text;

class UIGoalItem : public Component {
public:
    void Bind(Binder& bind) override;

    // Goals beyond the last slot are left out.
    void SetData(const GoalList& goals);
    void LevelStart() { SetData(RemainingGoals()); }

    // Shows what remains now, and a check mark in place of the count of a goal that is done.
    void UpdateDisplay();

private:
    void ShowDone(size_t slot, bool isDone);

    std::vector<Ref<Image>> blockIcons;
    std::vector<Ref<Text>> txtGoalAmouts;
    std::vector<Ref<Object>> successCheckIcon;
    GoalList shown;
};

// The same row, for a start slide that is handed its goals.
class UISlideLevelStartGoalItem : public UIGoalItem {};

}  // namespace solvanta
