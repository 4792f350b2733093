// Tells a player whose episode is finished that a later one is open.
#pragma once

#include "framework/popup/DropInPopup.h"

namespace solvanta {

class PopUpNewEpisodeAlert : public DropInPopup {
public:
    bool IsGo = false;

    void Bind(Binder& bind) override;
    void GoNewEpisode();
};

}  // namespace solvanta
