/*
 * Connects the debugger's buttons to their click handlers and to the window they act on. The load,
 * show and close buttons share the fields bound by DebugToolAdButton and add one handler each. The
 * button that opens a page also follows the SDK's initialization events while it is enabled.
 */
#include "crosspromo/sdk/debug/DebugToolButtons.h"

#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::Debug {

void DebugToolAdButton::Bind(Binder& bind) {
    bind.Field("debugToolView", _debugToolView);
    bind.Choice("adType", _adType, {"None", "Banner", "Interstitial", "Reward"});
}

void DebugToolAdLoadButton::Bind(Binder& bind) {
    // The base call binds the window and the format. Without it _adType would stay None and
    // _debugToolView would be unset.
    DebugToolAdButton::Bind(bind);
    bind.Handler("OnLoadButtonClicked", &DebugToolAdLoadButton::OnLoadButtonClicked);
}

void DebugToolAdShowButton::Bind(Binder& bind) {
    DebugToolAdButton::Bind(bind);
    bind.Handler("OnShowButtonClicked", &DebugToolAdShowButton::OnShowButtonClicked);
}

void DebugToolAdCloseButton::Bind(Binder& bind) {
    DebugToolAdButton::Bind(bind);
    bind.Handler("OnCloseButtonClicked", &DebugToolAdCloseButton::OnCloseButtonClicked);
}

void DebugToolAdViewShowButton::Bind(Binder& bind) {
    bind.Field("debugToolView", _debugToolView);
    bind.Field("adView", _adView);
    bind.Field("button", _button);
    bind.Handler("OnOpenView", &DebugToolAdViewShowButton::OnOpenView);
}

void DebugToolAdViewShowButton::OnEnable() {
    DebugToolCallbacks& callbacks = _debugToolView->ToolCallbacks();
    callbacks.OnInitializedEvent.Add({this, &DebugToolAdViewShowButton::OnInitialized});
    callbacks.OnInitializeFailedEvent.Add({this, &DebugToolAdViewShowButton::OnInitializeFailed});
}

// Mirrors OnEnable with the same object and method pairs. Without the removal, each further enable
// would subscribe the button again.
void DebugToolAdViewShowButton::OnDisable() {
    DebugToolCallbacks& callbacks = _debugToolView->ToolCallbacks();
    callbacks.OnInitializedEvent.Remove({this, &DebugToolAdViewShowButton::OnInitialized});
    callbacks.OnInitializeFailedEvent.Remove({this, &DebugToolAdViewShowButton::OnInitializeFailed});
}

SOLVANTA_COMPONENT(DebugToolAdLoadButton);
SOLVANTA_COMPONENT(DebugToolAdShowButton);
SOLVANTA_COMPONENT(DebugToolAdCloseButton);
SOLVANTA_COMPONENT(DebugToolAdViewShowButton);

}  // namespace solvanta::Halvex::CrossPromotion::Debug
