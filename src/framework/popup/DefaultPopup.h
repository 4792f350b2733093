// A popup that tells its opener when it has closed.
#pragma once

#include "framework/popup/SimplePopup.h"

namespace solvanta {

class DefaultPopup : public SimplePopup {
public:
    Action<> OnPopupClosedAction;

    void SetPopupClosedAction(Action<> action) { OnPopupClosedAction = std::move(action); }
    void OnPopupClosed() override;
};

}  // namespace solvanta
