// Asks whether to give the level up, which counts as a loss.
#pragma once

#include "levelflow/PopUpForIngame.h"

namespace solvanta {

class PopUpExitIngame : public PopUpForIngame {
public:
    void Bind(Binder& bind) override;
    void GameExit();

private:
    void Start() override;

    Ref<Object> FXPartyTimeIcon;
};

}  // namespace solvanta
