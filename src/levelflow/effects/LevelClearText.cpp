/*
 * Switches between two banner objects so that one is active and the other is not; the component's
 * own visibility is set separately.
 */
#include "levelflow/effects/LevelClearText.h"

#include "engine/assets/Binder.h"

namespace solvanta {

void LevelClearText::Bind(Binder& bind) {
    bind.Field("NormalClear", NormalClear);
    bind.Field("SuperClear", SuperClear);
}

void LevelClearText::SetSuperClear(bool isSuper) {
    SuperClear->SetActive(isSuper);
    NormalClear->SetActive(!isSuper);
}

SOLVANTA_COMPONENT(LevelClearText);

}  // namespace solvanta
