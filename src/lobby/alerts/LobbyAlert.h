// A popup that drops in from above with news for the player.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class LobbyAlert : public DefaultPopup {
public:
    void PlayPopupInAnimation() override;

protected:
    void OnCreate() override;
};

}  // namespace solvanta
