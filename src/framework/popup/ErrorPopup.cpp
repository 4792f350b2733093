/*
 * Fills in the message and hands the closing action to DefaultPopup; a call without an action
 * replaces the earlier one with an empty one.
 */
#include "framework/popup/ErrorPopup.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Text.h"

namespace solvanta {

void ErrorPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Field("errorMessage", errorMessage);
}

void ErrorPopup::SetErrorMessage(std::string message, Action<> onClose) {
    errorMessage->SetText(std::move(message));
    SetPopupClosedAction(std::move(onClose));
}

SOLVANTA_COMPONENT(ErrorPopup);

}  // namespace solvanta
