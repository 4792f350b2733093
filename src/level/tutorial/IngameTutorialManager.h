// Guides the player through the first moves of a level that has tutorial steps.
#pragma once

#include "board/BoardTypes.h"
#include "framework/core/Singleton.h"
#include "level/items/ITEM_TYPE.h"

namespace solvanta {

// WAITING: every member.
class IngameTutorialManager : public Singleton<IngameTutorialManager> {
public:
    int CheckTutorial() { return 0; }
    void ShowNextTutorial(Action<> /*onCompleted*/ = {}) {}
    bool IsTutorialState() const { return false; }
    bool IsAnyTouchState() const { return false; }
    bool IsTouchPossible(Coordi /*cell*/) const { return true; }
    bool IsItemTutorial() const { return false; }
    bool IsItemFreeLevel(ITEM_TYPE /*type*/) const { return false; }
};

}  // namespace solvanta
