/*
 * Runs the opener's action after the base class's own closing work, and logs and reports a
 * standard exception instead of passing it on.
 */
#include "framework/popup/DefaultPopup.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

void DefaultPopup::OnPopupClosed() {
    SimplePopup::OnPopupClosed();
    try {
        OnPopupClosedAction();
    } catch (const std::exception& error) {
        myLog.LogError("Error OnPopupClosed : {0}", error.what());
        Log::Faults()(error.what());
    }
}

SOLVANTA_COMPONENT(DefaultPopup);

}  // namespace solvanta
