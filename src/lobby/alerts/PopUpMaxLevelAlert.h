// Tells a player who has cleared every level so, and offers a random one.
#pragma once

#include "lobby/alerts/LobbyAlert.h"

namespace solvanta {

class PopUpMaxLevelAlert : public LobbyAlert {
public:
    bool IsPlay = false;

    void Bind(Binder& bind) override;
    void Play();

protected:
    void OnEnable() override;
};

}  // namespace solvanta
