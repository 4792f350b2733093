// Tells a player whose episode is finished that a later one is open.
#pragma once

#include "lobby/alerts/LobbyAlert.h"

namespace solvanta {

class PopUpNewEpisodeAlert : public LobbyAlert {
public:
    bool IsGo = false;

    void Bind(Binder& bind) override;
    void GoNewEpisode();
};

}  // namespace solvanta
