// The part of the level's display that the level drives directly: goals, item bar and shuffle banner.
#pragma once

#include <vector>

#include "framework/core/Singleton.h"

namespace solvanta {

class Text;
class UIBottomItem;
class UIGoalSlot;
struct IngameGoalCode;

class IngameUIManager : public Singleton<IngameUIManager> {
public:
    void Bind(Binder& bind) override;

    void SetLevel(int level);
    void SetMove(int move);

    void SetGoalNum(int num);
    // Also tells the level where the goal's icon is.
    void SetGoal(int idx, const IngameGoalCode& goal);
    // 0 shows the check mark, and less changes nothing.
    void SetGoalCount(int idx, int count);
    void SetGoalDone(int idx) { SetGoalCount(idx, 0); }

    void ShowBotUI(bool isShow) { uiBot->SetActive(isShow); }
    void ShowOptionBtn(bool isShow) { uiOption->SetActive(isShow); }
    void UpdateItemCount(int type);
    // Shows the bar, with the item marked as free.
    void ShowTutorialItem(int item_id);

    void DoShuffle();

    void SetTempClearButton() { btnTempClear->SetActive(true); }
    void SetTempFailButton() { btnTempFail->SetActive(true); }

protected:
    void Start() override;

private:
    Routine MoveShuffleText();

    Ref<Text> textLevel;
    Ref<Text> textMove;
    std::vector<Ref<Object>> objGoals;  // A panel for each number of goals.
    std::vector<Ref<UIGoalSlot>> goalSlots;
    Ref<Object> uiBot;
    Ref<Object> uiOption;
    std::vector<Ref<UIBottomItem>> uiBottomItems;  // In the order of ALL_ITEMS.
    Ref<Object> objShuffleText;
    bool isShuffleTextMoving = false;
    Ref<Object> btnTempClear;
    Ref<Object> btnTempFail;
};

}  // namespace solvanta
