// An item button that follows the owned count, and is locked in the first levels.
#pragma once

#include "framework/events/EventDispatcher.h"

namespace solvanta {

class Text;

enum class Enum_ItemIID { Hammer = 2, Rocket_V = 3, Bomb = 4, Rocket_H = 5 };
enum class INGAME_HARD_ITEM_UI_STATE { LOCK, BUY, USE };

class UIHardItem : public EventDispatcher {
public:
    Enum_ItemIID iid = Enum_ItemIID::Hammer;

    void Bind(Binder& bind) override;
    void LevelStart();
    void UpdateCount();
    void SetFreeIcon() { iconFree->SetActive(isTutorialLevel); }

    INGAME_HARD_ITEM_UI_STATE State() const { return currentState; }

private:
    Ref<Object> lockCoverObject;
    Ref<Object> countObject;
    Ref<Text> txtCount;
    Ref<Object> iconPlus;
    Ref<Object> iconFree;
    INGAME_HARD_ITEM_UI_STATE currentState = INGAME_HARD_ITEM_UI_STATE::LOCK;
    bool isTutorialLevel = false;
};

}  // namespace solvanta
