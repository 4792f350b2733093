/*
 * Plays the box mission's part of the level-clear popup and then calls back. Play stores the
 * completion and starts the character; the step its animation hands back drives the routine, which
 * opens a box if the step has one. The completion runs on both paths, about one second later
 * without a box and five with one.
 */
#include "levelflow/result/ClearMissionShow.h"

#include "engine/Prelude.h"
#include "levelflow/effects/Effector.h"
#include "lobby/mission/LevelSuccessSTMCharacter.h"
#include "lobby/mission/STMItemPiece.h"
#include "services/analytics/AppEventManager.h"

namespace solvanta {
namespace {

constexpr float PauseSeconds = 1;
constexpr float RewardSeconds = 4;

}  // namespace

void ClearMissionShow::Bind(Binder& bind) {
    bind.Field("stmCharacter", stmCharacter);
    bind.Field("characterExit", characterExit);
    bind.Field("stmRewardBox", stmRewardBox);
    bind.Field("stmRewardTitle", stmRewardTitle);
    bind.Field("animSTMReward", animSTMReward);
    bind.Field("stmItemPieces", stmItemPieces);
}

void ClearMissionShow::Play(Action<> completion) {
    onComplete = std::move(completion);
    Self().SetActive(true);
    stmCharacter->ShowAnim({this, [this](int step) { StartRoutine(ShowSTMRewardEffects(step)); }});
}

// Reached both from the routine and from the popup's close button, so the flag lets the exit
// animation play once only.
void ClearMissionShow::DismissCharacter() {
    if (!std::exchange(isCharacterDismissed, true)) characterExit->Play("LevelSuccessA_STMission_Down");
}

Routine ClearMissionShow::ShowSTMRewardEffects(int step) {
    // Steps count from 1: with three boxes, steps 1 to 3 open stmRewardBox[0] to [2], while 0 or 4
    // opens none.
    const bool hasBox = step > 0 && step <= std::ssize(stmRewardBox);
    if (hasBox) {
        DismissCharacter();
        STMItemPiece::ShowRewards(step, stmItemPieces);
        AppEventManager::AppEvent_STM_Box_Completed(step);
    }
    co_await Seconds(PauseSeconds);

    if (hasBox) {
        const Ref<Animator> box = stmRewardBox[step - 1];
        box->Self().SetActive(true);
        stmRewardTitle->SetActive(true);
        animSTMReward->Self().SetActive(true);
        box->SetFlag("LeagueRewardBox_Open");
        animSTMReward->SetFlag("LeagueReward" + std::to_string(step));
        co_await Seconds(RewardSeconds);
    }
    onComplete();
}

SOLVANTA_COMPONENT(ClearMissionShow);

}  // namespace solvanta
