// Sells an in-level item to a player who has none.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class PopUpIngameItemShopTressmoor : public DefaultPopup {
public:
    void SetData(int /*iid*/) {}  // WAITING
};

}  // namespace solvanta
