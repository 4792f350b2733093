#include "lobby/tutorial/Tutorial_FirstSlot.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "lobby/hud/UILobbyStartButton.h"
#include "lobby/tutorial/TutorialStepInfo.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {

using AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL;

void Tutorial_FirstSlot::Bind(Binder& bind) {
    TutorialSenarioBase::Bind(bind);
    bind.Handler("OnSlotBuilt", &Tutorial_FirstSlot::OnSlotBuilt);
    bind.Handler("OnCutsceneOver", &Tutorial_FirstSlot::OnCutsceneOver);
}

// The last step lights up the play button, which belongs to the HUD and so cannot be named in our template.
void Tutorial_FirstSlot::OnCreate() {
    if (const auto startButton = FindOfType<UILobbyStartButton>())
        tutorialStepList.back()->fingerTargets = {startButton->Self()};
}

void Tutorial_FirstSlot::StartTutorial(Ref<Object> blocker, Action<> onEnd) {
    Log::Info("Tutorial_FirstSlot 시작");
    AppEvent_INITIAL_LAUNCH_FUNNEL("06. Lobby Tutorial Started");

    // Reported now as well as at the end, so that a player who quits half way is not put through it again.
    NetworkMessageFunctions::Net_TutorialFinish(code);
    onTutorialEnd = onEnd;
    TutorialSenarioBase::StartTutorial(blocker, std::move(onEnd));
}

bool Tutorial_FirstSlot::CheckAvailibility() const {
    EpisodeProgressContainer& career = DataManager::EpisodeProgress();
    return career.currentEpisodeCode == DefineValues::FirstCareerEpisodeCode &&
           career.HaveToPlayPrologueCutscene();
}

void Tutorial_FirstSlot::EndTutorial() {
    AppEvent_INITIAL_LAUNCH_FUNNEL("09. Lobby Tutorial Ended");
    onTutorialEnd();
}

void Tutorial_FirstSlot::OnSlotBuilt() {
    AppEvent_INITIAL_LAUNCH_FUNNEL("07. Second Cutscene Started");
}

void Tutorial_FirstSlot::OnCutsceneOver() {
    FindOfType<UILobbyStartButton>()->ShowStartButtonArrow();
    AppEvent_INITIAL_LAUNCH_FUNNEL("08. Second Cutscene Ended");
}

SOLVANTA_COMPONENT(Tutorial_FirstSlot);

}  // namespace solvanta
