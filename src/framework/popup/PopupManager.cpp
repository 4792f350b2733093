/*
 * Keeps one current popup and a stack of waiting ones. ShowPopup parks a new popup, then either
 * lets it wait or pushes the current one aside and plays the new one in after it. Closing plays
 * the popup out, disposes of it and brings back the top of the stack. Tween callbacks carry these
 * steps across frames, so the state is checked again when they run.
 */
#include "framework/popup/PopupManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioController.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "framework/pooling/ObjectPool.h"

namespace solvanta::TWGFramework::Popup {

namespace {

constexpr std::string_view OpenSound = "kd_sfx_ui_common_popup_open";
constexpr std::string_view CloseSound = "kd_sfx_ui_common_popup_close";
constexpr float BackdropFadeSeconds = 0.3f;

// A popup without an out-animation still leaves on a later tick, like all others.
Tween PlayOut(Ref<PopupBase> popup) {
    const Tween animation = popup->PlayPopupOutAnimation();
    return animation.IsActive() ? animation : tween::Sequence(popup);
}

}  // namespace

PopupManager& PopupManager::Instance() {
    return RunState<PopupManager>();
}

Ref<Object> PopupManager::ShowPopup(const Template& popupTemplate, const PopupOptions& options) {
    PopupManager& self = Instance();

    // Made first, so that a broken template leaves no backdrop over the game.
    const Ref<Object> object = options.readFromPool ? ObjectPool::Spawn(popupTemplate, {}, Popups().Self())
                                                    : popupTemplate.Instantiate(Popups().Self());
    const Ref<PopupBase> popup = object->Get<PopupBase>();
    if (!popup) {
        object->DestroyImmediately();
        throw AssetError("The template " + popupTemplate.Name() + " is no popup");
    }
    if (options.showDarkBackground)
        Popups().ShowPopupBackground(options.showLighterBackground, BackdropFadeSeconds, 0);
    self.areThereActivePopups = true;
    popup->AddTapCatcher();
    popup->SetParked(true);
    popup->PopupCreated();

    if (self.currentPopup && options.showAfterActiveIsClosed) {
        // Goes on top of the stack, so it comes before those that have waited longer. If popup 1
        // waits under popup 2 and popup 3 is added here, closing 2 shows 3 and then 1.
        self.popups.push_back(popup);
        return object;
    }

    Tween leaving = self.PushCurrentAside();
    Announce(popup);
    // Has to be set before PlayIn, which ignores a popup that is not the active one.
    self.currentPopup = popup;
    options.runBeforePlayIn(popup);
    if (leaving.IsActive()) {
        leaving.OnComplete({popup, [popup] { PlayIn(popup); }});
    } else {
        PlayIn(popup);
    }
    return object;
}

void PopupManager::ClosePopup(Ref<PopupBase> popup) {
    AudioController::Play(CloseSound);
    PopupManager& self = Instance();
    // Nothing is current while a popup plays out, so closing it a second time is refused here too.
    if (!popup || popup != self.currentPopup)
        return self.myLog.LogError("Can't close popup! Not latest popup.");
    self.KillPopup(popup);
}

bool PopupManager::IsWaiting(Ref<PopupBase> popup) {
    return std::ranges::find(Instance().popups, popup) != Instance().popups.end();
}

void PopupManager::ClearStackWithoutAnimation() {
    PopupManager& self = Instance();
    // The stack is emptied before the loop, so nothing that happens during it can change the list
    // being walked. OnPopupClosed is not called for these popups.
    for (const Ref<PopupBase>& popup : std::exchange(self.popups, {})) {
        if (popup) popup->Self().Destroy();
    }
    if (PopupLibrary::Instance()) Popups().HidePopupBackground();
    if (!self.currentPopup) self.areThereActivePopups = false;

    // It may have been waiting for one of those to slide out.
    PlayIn(self.currentPopup);
}

void PopupManager::ClearAll() {
    // With the current popup taken out first, the call below clears the active flag and finds
    // nothing to play in.
    const Ref<PopupBase> shown = std::exchange(Instance().currentPopup, {});
    ClearStackWithoutAnimation();
    if (shown) shown->Self().Destroy();
    Reset();
}

void PopupManager::Reset() {
    PopupManager& self = Instance();
    self.currentPopup = {};
    self.popups.clear();
    self.areThereActivePopups = false;
}

// A play-in may have been deferred, and much can happen to a popup in the meantime.
void PopupManager::PlayIn(Ref<PopupBase> popup) {
    // The parked test keeps a popup that is already on screen from playing in twice.
    if (!popup || popup != GetActivePopup() || !popup->isParked) return;
    popup->SetParked(false);
    popup->Self().BringToFront();
    popup->PlayPopupInAnimation();
}

void PopupManager::Announce(Ref<PopupBase> popup) {
    // A popup that returns after being pushed aside makes no second sound.
    if (!std::exchange(popup->wasAnnounced, true)) AudioController::Play(OpenSound);
}

void PopupManager::Dispose(Ref<PopupBase> popup) {
    Guarded([&] { popup->OnPopupClosed(); });
    // Tested again because the closing callback may have destroyed the popup itself.
    if (popup) popup->Self().Destroy();
}

// Returns what the next popup has to wait for, if anything.
Tween PopupManager::PushCurrentAside() {
    const Ref<PopupBase> popup = currentPopup;
    if (!popup) return {};
    popups.push_back(popup);

    // A popup made in this same frame gets no slide, and the empty tween lets the next one in at
    // once.
    if (popup->FrameCreated == Time::FrameCount()) {
        popup->PlayPopupOutFast();
        popup->SetParked(true);
        return {};
    }
    // The tween is kept so that ShowNextWaiting can stop it if the popup is wanted back early.
    popup->steppingAside = PlayOut(popup).OnComplete({popup, [popup] { popup->SetParked(true); }});
    return popup->steppingAside;
}

void PopupManager::KillPopup(Ref<PopupBase> popup) {
    Tween leaving = PlayOut(popup);
    // Cleared before the slide ends, so a popup opened meanwhile plays in at once and does not
    // push the leaving one onto the stack.
    currentPopup = {};
    leaving.OnComplete({popup, [this, popup] { FinishClosing(popup); }});
}

void PopupManager::FinishClosing(Ref<PopupBase> popup) {
    // A popup that was opened while this one slid out keeps the backdrop.
    if (!currentPopup) {
        if (popups.empty()) areThereActivePopups = false;
        // If another popup waits, ShowNextWaiting raises the backdrop again from its present
        // shade.
        Popups().HidePopupBackground();
    }
    Dispose(popup);
    ShowNextWaiting();
}

void PopupManager::ShowNextWaiting() {
    // The closing callback may have opened a popup, which then takes precedence over the stack.
    if (currentPopup) return;
    // Waiting popups that were destroyed elsewhere leave empty references behind.
    std::erase(popups, nullptr);
    if (popups.empty()) {
        areThereActivePopups = false;
        return;
    }

    const Ref<PopupBase> next = popups.back();
    popups.pop_back();
    // A slide-out still under way would park the popup again after it has come back.
    next->steppingAside.Kill();
    next->SetParked(true);
    // FinishClosing calls back here, so a run of marked popups closes one by one, unseen. Each
    // round takes one off the stack, which ends the recursion.
    if (next->closesWhenCurrent) return FinishClosing(next);

    currentPopup = next;
    Popups().ShowPopupBackground(false, BackdropFadeSeconds, 0);
    Announce(next);
    PlayIn(next);
}

}  // namespace solvanta::TWGFramework::Popup
