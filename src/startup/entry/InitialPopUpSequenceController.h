// Opens the offers and events that are due when the player enters the lobby, one after another.
#pragma once

#include <queue>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace solvanta {

class Template;

class InitialPopUpSequenceController : public Component {
public:
    // The action runs once, when the last popup has closed; at once when none is due.
    void CheckStart(Action<> onComplete);

    // The promotion for a player who comes back from a failed level. It is not among the entry checks.
    void CheckCrossPromotionPopUp();

private:
    enum class Turn { Now, AfterActivePopup };

    void RegisterAction(void (InitialPopUpSequenceController::*check)());
    void Next();
    void Complete();
    // The next check runs when this popup has closed.
    Ref<Object> Open(const Template& popup, Turn turn);

    // Each opens its popup or else moves on.
    void CheckCrossPromotionNewPopup();
    void CheckSalePopup();
    void CheckSpecialOfferPopup();
    void CheckStartPackPopUp();
    void CheckPartyTimePopUp();
    void CheckPiggyBankPopUp();
    void CheckBlackFridayPopUp();
    void CheckSTMInfoPopup();
    void CheckDailyRewardADPopUp();

    std::queue<Action<>> actionQueue;
    Action<> onSequenceComplete;
};

}  // namespace solvanta
