// Asks for a rating in the store, after each episode until the player has gone there once.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class ReviewPopup : public DefaultPopup {
public:
    void Bind(Binder& bind) override;
    void OnRateButton();
};

}  // namespace solvanta
