// One goal on the level's display: its icon, and its count or a check mark.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace solvanta {

class FX_GoalCollect;
class Image;
class Text;

class UIGoalSlot : public Component {
public:
    void Bind(Binder& bind) override;

    void SetGoal(Sprite sprite, int count);
    // Plays the collect effect, and the given sound when the goal has just been met.
    void SetCount(int count, std::string_view doneSound);

    Vec2 IconPosition() const;

private:
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Object> check;
    Ref<FX_GoalCollect> collectEffect;
};

}  // namespace solvanta
