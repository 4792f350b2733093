/*
 * Runs a cutscene from opening to end: the bars slide in, each tap brings the next line, and a tap
 * after the last one slides the bars out. The state is held in nCurrentCutsceneIdx, which points
 * at the next line to show, and in isPlaying and isClosing. Actions that arrive meanwhile wait in
 * a queue, and OnClosed starts the first of them.
 */
#include "lobby/cutscene/UICutscene.h"

#include <algorithm>

#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/text/LocalizationText.h"
#include "lobby/cutscene/UICharacterSpeaking.h"
#include "lobby/hud/UILobbyMain.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

constexpr float BarSeconds = 1;
constexpr float HintInSeconds = 0.2f;
constexpr float HintOutSeconds = 0.1f;

}  // namespace

void UICutscene::Bind(Binder& bind) {
    bind.Field("CoverMoveSize", CoverMoveSize);
    bind.Field("blocker", blocker);
    bind.Field("topBlocker", topBlocker);
    bind.Field("bottomBlocker", bottomBlocker);
    bind.Field("tapAnywhereText", tapAnywhereText);
    bind.Field("uiCharacterSpeaking", uiCharacterSpeaking);
    bind.Field("skipText", skipText);
    bind.Handler("OnClick", &UICutscene::OnClick);
    bind.Handler("OnSkipButton", &UICutscene::OnSkipButton);
}

void UICutscene::Play(const CutsceneDataContainer& info, Action<> nextAction, Vec2 subject) {
    uiCharacterSpeaking->KeepClearOf(subject);
    SetCutSceneInfo(info);
    UIOpen();
    // Has to follow UIOpen: until isPlaying is set, AddNextOrPlay would run the action at once
    // instead of after the cutscene.
    if (nextAction) AddNextOrPlay(std::move(nextAction));
}

void UICutscene::SetCutSceneInfo(CutsceneDataContainer info) {
    skipText->SetText(LocalizationText::GetText("Cutscene_button_skip"));
    cutsceneInfo = std::move(info);
}

bool UICutscene::AddNextOrPlay(Action<> nextAction) {
    if (!isPlaying) {
        nextAction();
        return true;
    }
    // An action equal to one already waiting is dropped, so a repeated request runs once.
    if (std::ranges::find(nextActionQueue, nextAction) != nextActionQueue.end()) {
        myLog.LogError("중복 제거");
    } else {
        nextActionQueue.push_back(std::move(nextAction));
    }
    return false;
}

void UICutscene::UIOpen() {
    UILobbyMain::Instance()->HideObjects();
    AudioController::Play(DefineValues::SFX_Cutscene_In);
    isPlaying = true;
    nCurrentCutsceneIdx = 0;
    Self().SetActive(true);
    blocker->SetEnabled(true);
    // Kept in inSequence so that OnClick can ignore taps until the bars are in place.
    inSequence = SlideBars(CoverMoveSize).OnComplete({this, &UICutscene::OnCompleteBlockerTween});
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ("Cutscene Started");
}

Tween UICutscene::SlideBars(float inwards) {
    // Both bars move together, in opposite directions. Opening passes 150 by default, giving the
    // bottom bar 150 and the top bar -150; closing passes the negative, which swaps the signs.
    return tween::Sequence(this)
        .Append(tween::MoveY(bottomBlocker, inwards, BarSeconds))
        .Join(tween::MoveY(topBlocker, -inwards, BarSeconds));
}

void UICutscene::OnCompleteBlockerTween() {
    tween::Scale(tapAnywhereText, 1.f, HintInSeconds);
    ShowCharacterSpeaking();
}

void UICutscene::ShowCharacterSpeaking() {
    if (!HasLinesLeft()) return myLog.LogError("Error");
    // The index moves on as the line is shown. With two lines it is 2 once the second appears, and
    // the next tap finds nothing left and closes.
    uiCharacterSpeaking->SetInfo(cutsceneInfo.cutsceneScripts[nCurrentCutsceneIdx++]);
}

void UICutscene::OnClick() {
    if (inSequence.IsActive() || isClosing) return;
    // Tested before IsAbleToMoveNext, so the last line can be closed while it is still appearing.
    if (!HasLinesLeft()) return UIClose();
    if (uiCharacterSpeaking->IsAbleToMoveNext()) ShowCharacterSpeaking();
}

void UICutscene::OnSkipButton() {
    // With the index past the last line, OnClick takes its closing branch, even halfway through a
    // line.
    nCurrentCutsceneIdx = cutsceneInfo.cutsceneScripts.size();
    OnClick();
}

void UICutscene::UIClose() {
    isClosing = true;
    // The hint may still be growing, and that tween would work against the one that shrinks it.
    tween::KillAll(tapAnywhereText);
    tween::Scale(tapAnywhereText, 0.f, HintOutSeconds);
    AudioController::Play(DefineValues::SFX_Cutscene_Out);
    inSequence.Kill();
    SlideBars(-CoverMoveSize).OnComplete({this, &UICutscene::OnClosed});
    uiCharacterSpeaking->UIClose();
    UILobbyMain::Instance()->ShowObjects(false);
}

void UICutscene::OnClosed() {
    AppEventManager::AppEvent_INITIAL_LAUNCH_FUNNEL_OBJ("Cutscene Ended");
    isClosing = false;
    blocker->SetEnabled(false);
    Self().SetActive(false);
    // Cleared before the next action runs, since that action may open a new cutscene. For the same
    // reason the object is deactivated above and not after the call, where it would hide the newly
    // opened one.
    isPlaying = false;
    if (nextActionQueue.empty()) return;

    // Taken out of the queue before it is called, because the action may itself add to the queue.
    const Action<> next = std::move(nextActionQueue.front());
    nextActionQueue.pop_front();
    next();
}

SOLVANTA_COMPONENT(UICutscene);

}  // namespace solvanta
