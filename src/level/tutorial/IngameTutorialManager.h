// Guides the player through the first moves of a level that has tutorial steps.
#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "data/tables/TutorialIngameData.h"
#include "framework/core/Singleton.h"
#include "level/items/ITEM_TYPE.h"

namespace solvanta {

class TutorialOverlay;

class IngameTutorialManager : public Singleton<IngameTutorialManager> {
public:
    void Bind(Binder& bind) override;

    // Takes the steps of the player's level, and returns how many there are.
    int CheckTutorial();
    // The action runs after the last step; it is given with the first.
    void ShowNextTutorial(Action<> newOnCompleted = {});

    bool IsTutorialState() const { return current_index > 0; }
    // The step on show goes on at a tap anywhere.
    bool IsAnyTouchState() const { return IsTutorialState() && !touchLock && !Step().is_action; }
    bool IsTouchPossible(Coordi cell) const;
    bool IsItemTutorial() const { return isItemUseStep; }
    bool IsItemFreeLevel(ITEM_TYPE type) const { return type == freeItem; }

    // These take the table's numbers for the items, which are not their ids.
    void ShowTutorialItem(int item_id);
    void ClickTutorialItem(int item_id);

private:
    const TutorialIngameData& Step() const { return current_tutorials.at(current_index - 1); }
    Routine RunStep();
    void ShowStep(const TutorialIngameData& step);
    void SetCoordination(const TutorialIngameData& step);
    void ResetCoordination();
    void Finish();

    Ref<TutorialOverlay> overlay;

    std::vector<TutorialIngameData> current_tutorials;
    int current_index = 0;  // From 1; 0 while no tutorial runs.
    Action<> onCompleted;
    std::vector<Coordi> touch_positions;
    bool touchLock = false;  // The step is not on show yet.
    bool isItemUseStep = false;
    ITEM_TYPE freeItem = ITEM_TYPE::NONE;
};

}  // namespace solvanta
