/*
 * Sets IsGo before it closes, so that code run by the closing can already tell this exit apart.
 */
#include "lobby/alerts/PopUpNewEpisodeAlert.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void PopUpNewEpisodeAlert::Bind(Binder& bind) {
    DropInPopup::Bind(bind);
    bind.Handler("GoNewEpisode", &PopUpNewEpisodeAlert::GoNewEpisode);
}

void PopUpNewEpisodeAlert::GoNewEpisode() {
    IsGo = true;
    Close();
}

SOLVANTA_COMPONENT(PopUpNewEpisodeAlert);

}  // namespace solvanta
