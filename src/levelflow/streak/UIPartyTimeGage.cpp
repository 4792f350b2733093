/*
 * Lights one icon per streak step and opens the streak popup on a tap. Whether the event runs is
 * checked once, in Start.
 */
#include "levelflow/streak/UIPartyTimeGage.h"

#include "engine/assets/Binder.h"
#include "framework/popup/PopupManager.h"
#include "levelflow/streak/WinStreak.h"

namespace solvanta {

void UIPartyTimeGage::Bind(Binder& bind) {
    bind.Field("iconComplete", iconComplete);
    bind.Handler("ShowPopUp", &UIPartyTimeGage::ShowPopUp);
}

void UIPartyTimeGage::Start() {
    CheckAvalilable() ? SetStep() : Self().SetActive(false);
}

bool UIPartyTimeGage::CheckAvalilable() const {
    return WinStreak::IsRunning();
}

void UIPartyTimeGage::SetStep() {
    int stepsLeft = WinStreak::Step();
    // Counts down while it walks the icons: at step 2, three icons see 2, 1 and 0, so the first
    // two light up.
    for (const Ref<Object>& icon : iconComplete) icon->SetActive(stepsLeft-- > 0);
}

void UIPartyTimeGage::ShowPopUp() {
    PopupManager::ShowPopup(Popups().PopUpPartyTime);
}

SOLVANTA_COMPONENT(UIPartyTimeGage);

}  // namespace solvanta
