/*
 * Records in IsPlay whether the popup was closed through Play; OnEnable clears it, so an earlier
 * answer does not carry over.
 */
#include "lobby/alerts/PopUpMaxLevelAlert.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void PopUpMaxLevelAlert::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Handler("Play", &PopUpMaxLevelAlert::Play);
}

void PopUpMaxLevelAlert::OnEnable() {
    DropInPopup::OnEnable();
    IsPlay = false;
}

void PopUpMaxLevelAlert::Play() {
    IsPlay = true;
    Close();
}

SOLVANTA_COMPONENT(PopUpMaxLevelAlert);

}  // namespace solvanta
