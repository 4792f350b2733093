// Takes over when a level has ended. A win is reported, credited and celebrated; a loss goes through the
// offers of extra moves, and ends at the restart popup if none is taken.
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/scene/Object.h"

namespace solvanta {

class FinaleController;
class PopUpLevelSuccess;
struct BeforeTheWin;
struct MovePhaseRewardListData;
struct NetLevelEndParams;

enum class CURRENT_LEVEL_RESULT { DEFAULT, SUCCESS, FAIL, END };

// A play time as the analytics want it: to the nearest second, and then up to a multiple of ten.
int RoundedPlayTime(double seconds);

class LevelResultChecker : public Component {
public:
    void Bind(Binder& bind) override;

    // All goals are met; the moves have run out; the board has no move left; the player leaves.
    void DoFinale();
    void DoFail();
    void ForceGameOverOnCantShuffle() { PopUpAskRestart(); }
    void GiveUp();

    // Picks DoFinale or DoFail by the goals and moves, or nothing while play can go on.
    void execute();
    void LevelStart();
    void LevelFinish() { level_finish = true; }

    // The result waits while any such effect flies.
    void AddCollectingEffect(Ref<Object> effect) { collectingEffectObject.push_back(effect); }
    void RemoveCollectingEffect(Ref<Object> effect);

    CURRENT_LEVEL_RESULT CurrentResult() const { return currentResult; }

private:
    void Start() override;
    NetLevelEndParams MakeReport(bool isWon) const;
    void SendReport(const NetLevelEndParams& report, Action<bool, int> onComplete = {});

    void OnFinaleComplete(const std::string& event);
    void LevelSuccess();
    void ShowLevelSuccessPopUp(const BeforeTheWin& before);

    // The chain after a fail, in its order.
    void ShowContinuePopUp();
    void CheckPartyTimeOffer();
    void CheckAdOffer();
    void PopUpAskRestart();

    void OfferBundle(const Template& offer, Action<> onRefused);
    void ContinueWithBundle(const MovePhaseRewardListData& bundle);
    void Play3MoveAddEffect();
    void OnAdOfferClosed(bool isEarned);
    // No offer was taken, so the loss is reported; and the restart was turned down, so the level is left.
    void OnCloseContinuePopUp();
    void OnLevelFailclousePopUp();

    Ref<FinaleController> finaleController;
    Ref<PopUpLevelSuccess> popUpLevelSuccess;
    std::vector<Ref<Object>> collectingEffectObject;
    CURRENT_LEVEL_RESULT currentResult = CURRENT_LEVEL_RESULT::DEFAULT;
    bool level_finish = false;  // The end has been reported, and no second report may follow.
    bool shown3moveAD = false;
};

}  // namespace solvanta
