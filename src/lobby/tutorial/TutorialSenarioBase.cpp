/*
 * Shows a tutorial's steps one after another in a coroutine, then calls EndTutorial.
 */
#include "lobby/tutorial/TutorialSenarioBase.h"

#include "engine/assets/Binder.h"
#include "lobby/tutorial/TutorialStepInfo.h"

namespace solvanta {

void TutorialSenarioBase::Bind(Binder& bind) {
    bind.Field("tutorialStepList", tutorialStepList);
}

void TutorialSenarioBase::StartTutorial(Ref<Object> blocker, Action<>) {
    circleBlocker = blocker;
    StartRoutine(CoTutorialStep());
}

Routine TutorialSenarioBase::CoTutorialStep() {
    for (const Ref<TutorialStepInfo>& step : tutorialStepList) {
        // Reset before the step shows, so that a report made during the previous step cannot skip
        // this one.
        IsAbleToMoveNext = false;
        step->Show(*circleBlocker);
        while (!IsAbleToMoveNext) co_await NextFrame();
        step->Self().SetActive(false);
    }
    EndTutorial();
}

}  // namespace solvanta
