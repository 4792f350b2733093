// The goal panel that follows the level model's own tally. It stays out of sight while that tally is empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace solvanta {

class UIGoalSlot;

// What the goal-display signal carries.
struct GoalCollectingData {
    std::string code;
    int decreaseCount = 0;  // Negative.
};

// The panel's layout for one number of goals.
class UIIngameTopGoalItem : public Component {
public:
    void Fill();
    void UpdateDisplay(const GoalCollectingData& data);

private:
    struct Entry {
        Ref<UIGoalSlot> slot;
        int left = 0;
    };

    std::map<std::string, Entry> entries;
};

class UIIngameTopGoal : public Component {
public:
    void Bind(Binder& bind) override;

    void LevelStart();
    void LevelFinish();
    void UpdateDisplay(GoalCollectingData data);

private:
    std::vector<Ref<UIIngameTopGoalItem>> viewGoalItems;
    Ref<UIIngameTopGoalItem> _activeGoalItem;
};

}  // namespace solvanta
