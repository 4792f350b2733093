// Runs the lobby's tutorials, and is told by the game when the player has done what a step asks for.
#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace solvanta {

class TutorialSenarioBase;
enum class Enum_TutorialCode;

class TutorialManager : public Component {
public:
    // Empty outside the lobby.
    static Ref<TutorialManager> Instance();

    // These two are safe in any scene. The second is false unless that tutorial is running.
    static bool IsTutorialInProgress();
    static bool MoveNextStep(Enum_TutorialCode code);

    // Whether the player has yet to see it.
    static bool TutorialAvailibilityCheck(Enum_TutorialCode code);

    void Bind(Binder& bind) override;
    void CreateTutorial(Enum_TutorialCode code);
    bool TutorialStart(Enum_TutorialCode code, Action<> onEnd = {});
    bool CheckAvailibility(Enum_TutorialCode code) const;

protected:
    void OnCreate() override;

private:
    void LateUpdate() override;
    void SetStartTutorial();
    void SetEndTutorial();

    Ref<Object> blocker;
    Ref<TutorialSenarioBase> first_step;
    std::map<Enum_TutorialCode, Ref<TutorialSenarioBase>> dicTutorialInfo;
    Ref<TutorialSenarioBase> currentTutorial;
    Action<> onEndCallBack;
    bool isTutorialInProgress = false;
};

// Marks the object that a tutorial is about.
class TutorialObjectTag : public Component {
public:
    explicit TutorialObjectTag(Enum_TutorialCode code) : targetTutorialCode(code) {}

    Enum_TutorialCode targetTutorialCode;
};

}  // namespace solvanta
