// A row of goals that marks each as done or not done, without counts.
#pragma once

#include "engine/scene/Object.h"
#include "levelflow/goals/GoalList.h"

namespace solvanta {

class Image;

class UIContinuePopUpGoalItem : public Component {
public:
    void Bind(Binder& bind) override;

    // The icons alone, before any mark is set.
    void Show();
    void SetData(const GoalList& remaining);

private:
    std::vector<Ref<Image>> IconGoalList;
    std::vector<Ref<Object>> IconClearList;
    std::vector<Ref<Object>> IconUnClearList;
};

}  // namespace solvanta
