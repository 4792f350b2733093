/*
 * Adds the handler Quit, which asks the engine to quit, to those the base class binds.
 */
#include "framework/popup/ExitPopup.h"

#include "engine/Engine.h"
#include "engine/assets/Binder.h"

namespace solvanta {

void ExitPopup::Bind(Binder& bind) {
    DefaultPopup::Bind(bind);
    bind.Handler("Quit", &ExitPopup::Quit);
}

void ExitPopup::Quit() {
    Engine::Current().RequestQuit();
}

SOLVANTA_COMPONENT(ExitPopup);

}  // namespace solvanta
