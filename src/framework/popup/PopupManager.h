// Shows popups one at a time. The others wait on a stack and come back newest first.
//
//     PopupManager::ShowPopup(Popups().PopUpConnectionLost);
//     PopupManager::ShowPopup<ErrorPopup>(Popups().ErrorPopup, {.showAfterActiveIsClosed = true})
#pragma once

#include <vector>

#include "framework/log/TLog.h"
#include "framework/popup/PopupBase.h"
#include "framework/popup/PopupLibrary.h"

namespace solvanta::TWGFramework::Popup {

struct PopupOptions {
    // Wait for the popup on screen to close, rather than push it aside.
    bool showAfterActiveIsClosed = false;
    bool showLighterBackground = false;
    bool readFromPool = false;

    // Not called for a popup that has to wait.
    Action<Ref<PopupBase>> runBeforePlayIn;
    bool showDarkBackground = true;
};

class PopupManager {
public:
    static Ref<Object> ShowPopup(const Template& popupTemplate, const PopupOptions& options = {});

    // Empty when the template has no T.
    template <class T>
    static Ref<T> ShowPopup(const Template& popupTemplate, const PopupOptions& options = {}) {
        return ShowPopup(popupTemplate, options)->Get<T>();
    }

    // Only the popup on screen can be closed.
    static void ClosePopup(Ref<PopupBase> popup);

    // Empty as soon as the popup starts to close.
    static Ref<PopupBase> GetActivePopup() { return Instance().currentPopup; }

    // True until the last popup has finished closing.
    static bool AreThereActivePopups() { return Instance().areThereActivePopups; }
    static bool IsWaiting(Ref<PopupBase> popup);

    // These destroy popups without telling them: the waiting ones, or the one on screen too.
    static void ClearStackWithoutAnimation();
    static void ClearAll();

    // Forgets all popups and leaves their objects alone.
    static void Reset();

private:
    static PopupManager& Instance();
    static void PlayIn(Ref<PopupBase> popup);
    static void Announce(Ref<PopupBase> popup);
    static void Dispose(Ref<PopupBase> popup);

    Tween PushCurrentAside();
    void KillPopup(Ref<PopupBase> popup);
    void FinishClosing(Ref<PopupBase> popup);
    void ShowNextWaiting();

    std::vector<Ref<PopupBase>> popups;
    Ref<PopupBase> currentPopup;
    bool areThereActivePopups = false;
    TLog myLog{"PopupManager", true};
};

}  // namespace solvanta::TWGFramework::Popup

namespace solvanta {
using TWGFramework::Popup::PopupManager;
using TWGFramework::Popup::PopupOptions;
}  // namespace solvanta
