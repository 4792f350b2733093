/*
 * Keeps marked objects across scene switches, clears them for a restart, and removes development
 * objects as they are created.
 */
#include "framework/core/DoNotDestroyObjects.h"

#include "engine/assets/Binder.h"
#include "engine/core/Log.h"

namespace solvanta {

void DoNotDestroyObjects::DestroyForRestart() {
    for (const Ref<DoNotDestroyObjects>& marker : FindAllOfType<DoNotDestroyObjects>()) {
        // Destroying one object at once can take a later marker in this list with it, so each is
        // checked again.
        if (!marker || marker->Self().name.starts_with("DoNotDestroyObjects_Init")) continue;
        Log::Error(marker->Self().name);
        marker->Self().DestroyImmediately();
    }
}

void DoNotDestroyObjects::OnCreate() {
    Self().KeepAcrossScenes();
}

void DontDestroy::Start() {
    Self().KeepAcrossScenes();
}

void OnlyWorksOnDevCondition::OnCreate() {
    Self().Destroy();
}

SOLVANTA_COMPONENT(DoNotDestroyObjects);
SOLVANTA_COMPONENT(DontDestroy);
SOLVANTA_COMPONENT(OnlyWorksOnDevCondition);
SOLVANTA_COMPONENT(TestMain);

}  // namespace solvanta
