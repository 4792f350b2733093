// A tutorial: a row of steps, each of which stays until the game reports that the player has done it.
#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace solvanta {

class TutorialStepInfo;
enum class Enum_TutorialCode;

class TutorialSenarioBase : public Component {
public:
    Enum_TutorialCode code{};

    void Bind(Binder& bind) override;
    virtual void StartTutorial(Ref<Object> blocker, Action<> onTutorialEnd);
    virtual bool CheckAvailibility() const = 0;

    // Several reports in one frame count as one.
    void MoveNext() { IsAbleToMoveNext = true; }

protected:
    virtual void EndTutorial() = 0;

    std::vector<Ref<TutorialStepInfo>> tutorialStepList;

private:
    Routine CoTutorialStep();

    Ref<Object> circleBlocker;
    bool IsAbleToMoveNext = false;
};

}  // namespace solvanta
