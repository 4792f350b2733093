/*
 * Starts a tutorial, passes the player's progress on to it and cleans up when it ends.
 * CreateTutorial must register a tutorial before TutorialStart can run it; after that,
 * MoveNextStep advances it until its end callback reaches SetEndTutorial. The blocker, the back
 * button and isTutorialInProgress are switched together at both ends.
 */
#include "lobby/tutorial/TutorialManager.h"

#include "data/DataManager.h"
#include "data/network/NetworkMessageFunctions.h"
#include "engine/Prelude.h"
#include "framework/ui/BackButtonHandler.h"
#include "lobby/tutorial/TutorialSenarioBase.h"

namespace solvanta {
namespace {

std::string NameOf(Enum_TutorialCode code) {
    return code == Enum_TutorialCode::FirstSlot ? "FirstSlot" : "None";
}

}  // namespace

Ref<TutorialManager> TutorialManager::Instance() {
    return RunState<Ref<TutorialManager>>();
}

bool TutorialManager::IsTutorialInProgress() {
    return Instance() && Instance()->isTutorialInProgress;
}

bool TutorialManager::MoveNextStep(Enum_TutorialCode code) {
    const Ref<TutorialSenarioBase> running = Instance() ? Instance()->currentTutorial : nullptr;
    // Comparing codes keeps a report meant for one tutorial from advancing another.
    if (!running || running->code != code) return false;
    running->MoveNext();
    return true;
}

bool TutorialManager::TutorialAvailibilityCheck(Enum_TutorialCode code) {
    return DataManager::UserInfo().TutorialAvailibilityCheck(code);
}

void TutorialManager::Bind(Binder& bind) {
    bind.Field("blocker", blocker);
    bind.Field("first_step", first_step);
}

void TutorialManager::OnCreate() {
    RunState<Ref<TutorialManager>>() = this;
    blocker->SetActive(false);
}

void TutorialManager::CreateTutorial(Enum_TutorialCode code) {
    if (code != Enum_TutorialCode::FirstSlot) return;
    Log::Info("Create tutorial : " + NameOf(code));
    first_step->Self().SetActive(true);
    first_step->code = code;
    dicTutorialInfo[code] = first_step;
}

bool TutorialManager::TutorialStart(Enum_TutorialCode code, Action<> onEnd) {
    onEndCallBack = std::move(onEnd);
    // A refused start returns false and does not run onEnd.
    if (!TutorialAvailibilityCheck(code)) {
        Log::Error("이미 진행 했는데 왜 다시 들어왔지?? : " + NameOf(code));
        return false;
    }
    Log::Info("Start tutorial : " + NameOf(code));
    // Throws std::out_of_range if CreateTutorial has not registered this code.
    currentTutorial = dicTutorialInfo.at(code);
    // Must come before StartTutorial, because the first step may hide the blocker again, and
    // showing it afterwards would undo that.
    SetStartTutorial();
    currentTutorial->StartTutorial(blocker, {this, &TutorialManager::SetEndTutorial});
    return true;
}

bool TutorialManager::CheckAvailibility(Enum_TutorialCode code) const {
    if (dicTutorialInfo.contains(code)) return dicTutorialInfo.at(code)->CheckAvailibility();
    Log::Error("Tutorial set is not exist " + NameOf(code));
    return false;
}

void TutorialManager::SetStartTutorial() {
    isTutorialInProgress = true;
    blocker->SetActive(true);
    BackButtonHandler::Instance()->BlockBackButton(true);
}

void TutorialManager::SetEndTutorial() {
    // Emptying currentTutorial first means that later reports through MoveNextStep find nothing to
    // advance.
    const Enum_TutorialCode code = std::exchange(currentTutorial, {})->code;
    DataManager::UserInfo().UpdateTutorialProgress(code);
    // Cleared before the back button is freed, or LateUpdate would block it again.
    isTutorialInProgress = false;
    blocker->SetActive(false);
    BackButtonHandler::Instance()->BlockBackButton(false);
    NetworkMessageFunctions::Net_TutorialFinish(code);
    // Runs last, so the callback finds the tutorial already marked as finished and the blocker
    // hidden.
    onEndCallBack();
}

// The loading blocker shares the flag, and frees the key whenever it closes.
void TutorialManager::LateUpdate() {
    if (isTutorialInProgress) BackButtonHandler::Instance()->BlockBackButton(true);
}

SOLVANTA_COMPONENT(TutorialManager);

}  // namespace solvanta
