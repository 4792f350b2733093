// A popup that slides in to the centre and out through the bottom. Its buttons work only in between.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "framework/log/TLog.h"
#include "framework/popup/PopupBase.h"

namespace solvanta::TWGFramework::Popup {

class SimplePopup : public PopupBase {
public:
    static constexpr float EffectDuration = 0.6f;

    void Bind(Binder& bind) override;
    void PopupCreated() override;
    void PlayPopupInAnimation() override;
    Tween PlayPopupOutAnimation() override;
    void PlayPopupOutFast() override;

    void EnableColliders() { SetButtonsEnabled(true); }
    void DisableColliders() { SetButtonsEnabled(false); }
    void ReturnToStartPosition() { Self().position = startPos; }

protected:
    void OnCreate() override;
    virtual void PlayedIn() {}

    TLog myLog;

    // Every button of the popup, unless the template names some.
    std::vector<Ref<Button>> buttons;
    Vec2 startPos{};
    Vec2 outPos{0, -1.5f * ScreenExtent.y};

    // Killed when the popup leaves, so an override of the play-in keeps its tween here.
    Tween inAnimation;

private:
    void SetButtonsEnabled(bool enable);
    void GrowIn();
};

}  // namespace solvanta::TWGFramework::Popup

namespace solvanta {
using TWGFramework::Popup::SimplePopup;
}  // namespace solvanta
