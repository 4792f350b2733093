/*
 * Wires the pause popup's buttons to the sound switches, to resuming and to the quit question.
 */
#include "levelflow/pause/PopUpOptionIngame.h"

#include "data/DataManager.h"
#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"

namespace solvanta {

void PopUpOptionIngame::Bind(Binder& bind) {
    PopUpForIngame::Bind(bind);
    switches.Bind(bind);
    bind.Handler("OnToggleSFX", &PopUpOptionIngame::OnToggleSFX);
    bind.Handler("OnToggleBGM", &PopUpOptionIngame::OnToggleBGM);
    bind.Handler("GameExit", &PopUpOptionIngame::GameExit);
    bind.Handler("Resume", &PopUpOptionIngame::Resume);
}

void PopUpOptionIngame::Start() {
    if (DataManager::GameInfo().optionList.empty()) return;  // The tables have not been loaded.
    switches.Apply();
}

void PopUpOptionIngame::OnToggleSFX() {
    switches.ToggleSFX();
    // Each toggle is reported at once, rather than when the popup closes.
    switches.ReportChange();
}

void PopUpOptionIngame::OnToggleBGM() {
    switches.ToggleBGM();
    switches.ReportChange();
}

void PopUpOptionIngame::GameExit() {
    // The quit popup is only queued here, to open once the active popup, this one, has closed; the
    // Close below is what makes way for it.
    PopupManager::ShowPopup(Popups().IngameQuitPopUp, {.showAfterActiveIsClosed = true});
    Close();
}

SOLVANTA_COMPONENT(PopUpOptionIngame);

}  // namespace solvanta
