// The marks on one button of the item bar: its lock, or how many the player has.
#pragma once

#include "engine/scene/Object.h"

namespace solvanta {

class Text;

class UIBottomItem : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowLock(int unlockLevel);
    // With none, an invitation to buy.
    void ShowCount(int count);
    void ShowFree() { objBtnFree->SetActive(true); }

private:
    Ref<Object> objUnlock;
    Ref<Text> textUnlock;
    Ref<Object> objBtnAdd;
    Ref<Object> objBtnItemCnt;
    Ref<Text> textItemCnt;
    Ref<Object> objBtnFree;
};

}  // namespace solvanta
