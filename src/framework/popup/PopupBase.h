// What the popup manager needs of a dialog.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/UIObject.h"

namespace solvanta::TWGFramework::Popup {

class PopupBase : public UIObject {
public:
    int FrameCreated = -1;

    // Offers the handler "Close".
    void Bind(Binder& bind) override;

    // Refused, with an error line, unless this is the popup on screen.
    virtual void Close();

    // Close, for a popup that may just have opened another: one that was pushed aside finishes closing,
    // unseen, when its turn comes.
    void CloseWhenCurrent();

    // Runs after the out-animation, just before the object is destroyed.
    virtual void OnPopupClosed() {}

    virtual void PopupCreated();
    virtual void PlayPopupInAnimation() = 0;

    // The manager goes on when the returned tween completes.
    virtual Tween PlayPopupOutAnimation() = 0;
    virtual void PlayPopupOutFast() = 0;

    virtual void HideSelf() { Self().SetActive(false); }
    virtual void ShowSelf() { Self().SetActive(true); }
    virtual bool IgnoreBackButton() const { return false; }

private:
    friend class PopupManager;

    // A parked popup stays active, but is neither drawn nor hit.
    void SetParked(bool park);
    void AddTapCatcher();

    Tween steppingAside;
    bool isParked = false;
    bool wasAnnounced = false;
    bool closesWhenCurrent = false;
};

}  // namespace solvanta::TWGFramework::Popup

namespace solvanta {
using TWGFramework::Popup::PopupBase;
}  // namespace solvanta
