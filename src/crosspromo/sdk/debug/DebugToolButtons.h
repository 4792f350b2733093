// The debugger's buttons: those that drive one format of its SDK instance, and those that open a page.
#pragma once

#include "crosspromo/sdk/debug/DebugToolAdView.h"

namespace solvanta::Halvex::CrossPromotion::Debug {

// Holds what the load, show and close buttons have in common: the window, and the format to act
// on.
class DebugToolAdButton : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    Ref<DebugToolView> _debugToolView;
    AdType _adType = AdType::None;
};

class DebugToolAdLoadButton : public DebugToolAdButton {
public:
    void Bind(Binder& bind) override;
    // Asks the window for its controller at each click and keeps no reference, because a switch of
    // server replaces the controller and destroys the old one.
    void OnLoadButtonClicked() { _debugToolView->Controller().Load(_adType); }
};

class DebugToolAdShowButton : public DebugToolAdButton {
public:
    void Bind(Binder& bind) override;
    void OnShowButtonClicked() { _debugToolView->Controller().Show(_adType); }
};

class DebugToolAdCloseButton : public DebugToolAdButton {
public:
    void Bind(Binder& bind) override;
    void OnCloseButtonClicked() { _debugToolView->Controller().Close(_adType); }
};

// Opens a page through its Show, which refreshes that page's buttons. The button can be pressed
// after a successful initialization and is locked after a failed one.
class DebugToolAdViewShowButton : public Component {
public:
    void Bind(Binder& bind) override;
    void OnOpenView() { _adView->Show(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInitialized() { _button->SetInteractable(true); }
    void OnInitializeFailed(const ErrorInfo&) { _button->SetInteractable(false); }

    Ref<DebugToolView> _debugToolView;
    Ref<DebugToolAdView> _adView;
    Ref<Button> _button;
};

}  // namespace solvanta::Halvex::CrossPromotion::Debug
