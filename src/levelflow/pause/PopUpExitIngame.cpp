#include "levelflow/pause/PopUpExitIngame.h"

#include "engine/assets/Binder.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/result/LevelResultChecker.h"
#include "levelflow/streak/WinStreak.h"

namespace solvanta {

void PopUpExitIngame::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    bind.Field("FXPartyTimeIcon", FXPartyTimeIcon);
    bind.Handler("GameExit", &PopUpExitIngame::GameExit);
}

void PopUpExitIngame::Start() {
    FXPartyTimeIcon->SetActive(WinStreak::Step() > 0);
}

void PopUpExitIngame::GameExit() {
    SetPopupClosedAction([] {
        // An offer that queued up behind the pause would otherwise open in the lobby.
        PopupManager::ClearStackWithoutAnimation();
        if (const auto result = FindOfType<LevelResultChecker>()) result->GiveUp();
    });
    Close();
}

SOLVANTA_COMPONENT(PopUpExitIngame);

}  // namespace solvanta
