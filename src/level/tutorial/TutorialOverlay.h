// What a step of the level tutorial lays over the level: a shade, a speaker with a text, and pointers.
#pragma once

#include <vector>

#include "board/BoardTypes.h"
#include "engine/scene/Object.h"
#include "level/items/ITEM_TYPE.h"

namespace solvanta {

class Text;
struct TutorialIngameData;

class TutorialOverlay : public Component {
public:
    void Bind(Binder& bind) override;

    // The shade, the speaker and the text, without any pointer.
    void Show(const TutorialIngameData& step);
    void Hide();

    void PointFinger(Coordi cell);
    void PointArrow(Coordi cell);
    // Lights the item's button, which then takes the tap. NONE puts it out.
    void PointAtItem(ITEM_TYPE item);
    void LowerTapBox(bool isLow) { tabObject->position.y = isLow ? tabLowY : tabY; }

private:
    void HidePointers();

    Ref<Object> Switch;
    Ref<Object> blocker;
    Ref<Object> blockerGoal;
    Ref<Object> blockerMove;
    Ref<Object> frame;
    Ref<Object> topPos;
    Ref<Object> botPos;
    std::vector<Ref<Object>> characters;
    Ref<Text> textName;
    Ref<Text> textTutorial;
    Ref<Object> tabObject;
    float tabY = 0;
    float tabLowY = 0;
    Ref<Object> finger;
    Ref<Object> arrow;
    Ref<Object> iconArrow;
    std::vector<Ref<Object>> items;  // In the order of ALL_ITEMS.
};

}  // namespace solvanta
