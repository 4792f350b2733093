/*
 * Draws one goal as an icon with a number or a check mark; SetGoal puts the slot back to the
 * number.
 */
#include "level/hud/UIGoalSlot.h"

#include "engine/Prelude.h"
#include "level/hud/FX_GoalCollect.h"

namespace solvanta {

void UIGoalSlot::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("amount", amount);
    bind.Field("check", check);
    bind.Field("collectEffect", collectEffect);
}

void UIGoalSlot::SetGoal(Sprite sprite, int count) {
    icon->sprite = std::move(sprite);
    icon->SetNativeSize();
    amount->SetNumber(count);
    amount->Self().SetActive(true);
    check->SetActive(false);
}

void UIGoalSlot::SetCount(int count, std::string_view doneSound) {
    const bool isMet = count <= 0;
    // The check mark still shows the previous state here, so this must come before it is updated.
    // Counts of 1, 0 and 0 play the sound once.
    if (isMet && !check->IsActiveSelf()) AudioController::Play(doneSound);
    amount->SetNumber(count);
    amount->Self().SetActive(!isMet);
    check->SetActive(isMet);
    collectEffect->Play();
}

Vec2 UIGoalSlot::IconPosition() const {
    return icon->Self().WorldPosition();
}

SOLVANTA_COMPONENT(UIGoalSlot);

}  // namespace solvanta
