// Says that a decoration costs more coins than the player has, and offers a level to earn them.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class PopupNeedCoin : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void ClickPlay();
};

}  // namespace solvanta
