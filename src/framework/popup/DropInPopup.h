// A popup that drops in from above the screen.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta {

class DropInPopup : public DefaultPopup {
public:
    void PlayPopupInAnimation() override;

protected:
    explicit DropInPopup(float screensAbove = 1.5f) { startPos = {0, screensAbove * ScreenExtent.y}; }
};

}  // namespace solvanta
