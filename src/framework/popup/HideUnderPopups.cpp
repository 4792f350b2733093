#include "framework/popup/HideUnderPopups.h"

#include <algorithm>

#include "engine/Prelude.h"
#include "framework/popup/PopupManager.h"

namespace solvanta {

void HideUnderPopups::Bind(Binder& bind) {
    bind.Field("fadeSeconds", fadeSeconds);
}

// A hint that comes back under a popup that is already there should not flash up first.
void HideUnderPopups::OnEnable() {
    if (PopupManager::AreThereActivePopups()) Self().alpha = 0;
}

void HideUnderPopups::Update() {
    const float wanted = PopupManager::AreThereActivePopups() ? 0.0f : 1.0f;
    const float step = fadeSeconds > 0 ? Time::Delta() / fadeSeconds : 1.0f;
    float& alpha = Self().alpha;
    alpha = alpha < wanted ? std::min(wanted, alpha + step) : std::max(wanted, alpha - step);
}

SOLVANTA_COMPONENT(HideUnderPopups);

}  // namespace solvanta
