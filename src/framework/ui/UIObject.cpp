/*
 * Holds one close action and keeps it registered with the back key's handler.
 */
#include "framework/ui/UIObject.h"

#include "engine/core/Log.h"
#include "framework/ui/BackButtonHandler.h"

namespace solvanta {

void UIObject::RegisterCloseButtonEvent(Action<> closeEvent) {
    // An empty action is refused, and the earlier one stays.
    if (!closeEvent) return Log::Error("onCloseEvent == null");
    onCloseEvent = std::move(closeEvent);
    if (const auto handler = BackButtonHandler::Instance()) handler->RegisterEvent(onCloseEvent);
}

// The handler matches by owner, so it removes this owner's newest action.
void UIObject::RemoveCloseButtonEvent() {
    if (onCloseEvent && BackButtonHandler::HasInstance())
        BackButtonHandler::Instance()->RemoveEvent(onCloseEvent);
}

}  // namespace solvanta
