// The box mission's progress on the level-clear popup: the gauge gains a level, and at a goal the plant
// grows.
#pragma once

#include "engine/core/Action.h"
#include "lobby/mission/STMProgressView.h"

namespace solvanta {

class Animator;

class LevelSuccessSTMCharacter final : public STMProgressView {
public:
    void Bind(Binder& bind) override;

    // The action hears the step that the level has finished, counted from 1, or else 0.
    void ShowAnim(Action<int> onComplete);

private:
    void FillGauge();
    Routine GrowPlant(Action<int> onComplete);
    Routine SwayPlant(Action<int> onComplete);

    Ref<Animator> animPlant;
};

}  // namespace solvanta
