/*
 * Gives every popup its close request, its parked state and its tap catcher, which the popup
 * manager puts to use.
 */
#include "framework/popup/PopupBase.h"

#include "engine/assets/Binder.h"
#include "engine/ui/Image.h"
#include "framework/popup/PopupManager.h"

namespace solvanta::TWGFramework::Popup {

void PopupBase::Bind(Binder& bind) {
    bind.Handler("Close", &PopupBase::Close);
}

void PopupBase::Close() {
    RemoveCloseButtonEvent();
    // A waiting popup leaves quietly here, and the manager finds the mark when its turn comes.
    // Unmarked, it goes on to ClosePopup and is refused.
    if (closesWhenCurrent && PopupManager::IsWaiting(this)) return;
    PopupManager::ClosePopup(this);
}

void PopupBase::CloseWhenCurrent() {
    closesWhenCurrent = true;
    Close();
}

void PopupBase::PopupCreated() {
    RegisterCloseButtonEvent({this, &PopupBase::Close});
}

void PopupBase::SetParked(bool park) {
    isParked = park;
    Self().alpha = park ? 0 : 1;
    Self().takesTaps = !park;
}

// For popups whose skin brings none. Large enough to cover the screen wherever the popup slides.
void PopupBase::AddTapCatcher() {
    constexpr float Screens = 8;
    if (Self().Find("TapCatcher")) return;
    const Ref<Object> catcher = Object::Create("TapCatcher", Self());
    catcher->SetSize(ScreenExtent * Screens);
    // As the first sibling it lies behind the popup's own controls and gets just the taps that
    // miss them.
    catcher->SetSiblingIndex(0);
    catcher->Add<Image>()->color = Color::Clear();
}

}  // namespace solvanta::TWGFramework::Popup
