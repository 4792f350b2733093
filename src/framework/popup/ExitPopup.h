// Asks whether to leave the game.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class ExitPopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void Quit();
};

}  // namespace solvanta
