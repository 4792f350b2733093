// A popup that appears and goes without moving, and that the back key does not close.
#pragma once

#include "framework/popup/DefaultPopup.h"

namespace solvanta::TWGFramework::Popup {

class FullScreenPopup : public DefaultPopup {
public:
    void PlayPopupInAnimation() override;
    Tween PlayPopupOutAnimation() override;
    bool IgnoreBackButton() const override { return true; }
};

}  // namespace solvanta::TWGFramework::Popup

namespace solvanta {
using TWGFramework::Popup::FullScreenPopup;
}  // namespace solvanta
