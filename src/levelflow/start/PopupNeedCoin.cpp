/*
 * Closes itself on the play button and then opens the start popup for the current level.
 */
#include "levelflow/start/PopupNeedCoin.h"

#include "engine/assets/Binder.h"
#include "levelflow/start/LevelStartPopup.h"

namespace solvanta {

void PopupNeedCoin::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Handler("ClickPlay", &PopupNeedCoin::ClickPlay);
}

void PopupNeedCoin::ClickPlay() {
    // Set before Close, so the action is in place when closing ends.
    SetPopupClosedAction([] { LevelStartPopup::Open({.showAfterActiveIsClosed = true}); });
    Close();
}

SOLVANTA_COMPONENT(PopupNeedCoin);

}  // namespace solvanta
