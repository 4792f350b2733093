// Leads a new player through building the first slot, and on to the first level.
#pragma once

#include "lobby/tutorial/TutorialSenarioBase.h"

namespace solvanta {

class Tutorial_FirstSlot : public TutorialSenarioBase {
public:
    void Bind(Binder& bind) override;
    void StartTutorial(Ref<Object> blocker, Action<> onEnd) override;
    bool CheckAvailibility() const override;

private:
    void OnCreate() override;
    void EndTutorial() override;
    void OnSlotBuilt();
    void OnCutsceneOver();

    Action<> onTutorialEnd;
};

}  // namespace solvanta
