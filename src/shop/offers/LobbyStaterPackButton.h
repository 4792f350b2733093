// The starter pack's lobby button. Unlike the other ways to the pack, it stays for a player who has paid.
#pragma once

#include "engine/scene/Component.h"

namespace solvanta {

class LobbyStaterPackButton : public Component {
public:
    static bool CheckEnableUser();

    void Bind(Binder& bind) override;

    void PopUpStarterPack();

private:
    void Start() override;

    void AddStarterPackTimer();
    void HideIfBought();
};

}  // namespace solvanta
