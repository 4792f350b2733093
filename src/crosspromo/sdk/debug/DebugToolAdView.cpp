/*
 * Drives one format's page in the debugger, from its buttons to its log. OnCreate ties the page to
 * the callbacks that DebugToolView owns, and each callback ends in Report, which writes the state
 * line and the records. Handlers that change what the user may do next also set the buttons
 * through SetButtonState and SetHideable. Show asks the current controller for its state, since
 * the page may open long after the last callback.
 */
#include "crosspromo/sdk/debug/DebugToolAdView.h"

#include "engine/assets/Binder.h"
#include "platform/RecordJson.h"

namespace solvanta::Halvex::CrossPromotion::Debug {
namespace {

constexpr int Indent = 2;

std::string Describe(const AdInfo& ad) {
    platform::Json json = platform::ToJson(ad);
    // RefreshTime comes from a method call and is set on top of what ToJson gives.
    json.Set("RefreshTime", ad.RefreshTime());
    return json.Dump(Indent) + "\n";
}

std::string Describe(const AdErrorInfo& error) {
    return platform::ToJson(error).Dump(Indent) + "\n";
}

}  // namespace

void DebugToolLogView::Bind(Binder& bind) {
    bind.Field("stateText", _stateText);
    bind.Field("logsText", _logsText);
}

void DebugToolAdView::Bind(Binder& bind) {
    bind.Field("debugToolView", _debugToolView);
    bind.Field("viewObject", _viewObject);
    bind.Field("logView", _logView);
    bind.Field("loadButton", _loadButton);
    bind.Field("showButton", _showButton);
    // The other formats leave _hideButton unset, which is why SetHideable tests it first.
    if (format == AdType::Banner) bind.Field("hideButton", _hideButton);
    bind.Field("placementValueText", _placementValueText);
    bind.Handler("Hide", &DebugToolAdView::Hide);
}

void DebugToolAdView::OnCreate() {
    DebugToolCallbacks& callbacks = _debugToolView->ToolCallbacks();
    // These subscriptions are made on creation, not on Show, so the page keeps recording while it
    // is hidden. They sit on the window's own callbacks object and so survive a change of
    // controller.
    const auto events = callbacks.Of(format);
    events.loaded.Add({this, &DebugToolAdView::OnLoaded});
    events.loadFailed.Add({this, &DebugToolAdView::OnLoadFailed});
    events.displayFinished.Add({this, &DebugToolAdView::OnDisplayFinished});
    events.displayClosed.Add({this, &DebugToolAdView::OnDisplayClosed});
    events.fallback.Add({this, &DebugToolAdView::OnFallback});
    callbacks.DisplayFailed(format).Add({this, &DebugToolAdView::OnDisplayFailed});
}

void DebugToolAdView::Show() {
    const Core::ICrossPromotionController& controller = _debugToolView->Controller();
    _viewObject->SetActive(true);
    // IsLoaded is asked only once the controller is initialized.
    SetButtonState(controller.IsInitialized() && controller.IsLoaded(format));
    SetHideable(false);
    // Without a ratio the text keeps whatever it held before.
    if (const auto& ratio = controller.AdPlacementRatio())
        _placementValueText->SetText("Placement(%): " + std::to_string(ratio->Of(format)));
}

void DebugToolAdView::OnLoaded(const AdInfo& ad) {
    Report("loaded", Describe(ad));
    SetButtonState(true);
}

void DebugToolAdView::OnLoadFailed(const AdErrorInfo& error) {
    Report("load failed", Describe(error));
    SetButtonState(false);
}

void DebugToolAdView::OnDisplayFinished(const AdInfo& ad) {
    Report("show finished", Describe(ad));
    SetHideable(true);
}

void DebugToolAdView::OnDisplayFailed(const AdInfo& ad, const AdErrorInfo& error) {
    Report("show failed", Describe(ad) + Describe(error));
    // Must follow Report, which writes a state line without the error message and would overwrite
    // this one.
    _logView->SetStateText(ToString(format) + " show failed / " + error.Message);
    SetHideable(false);
}

void DebugToolAdView::OnDisplayClosed(const AdInfo& ad) {
    Report("show closed", Describe(ad));
    SetButtonState(false);
    SetHideable(false);
}

// Replaces the previous log. If ToString gives "Banner", the event "loaded" yields the state
// "Banner loaded" and a log of "Banner loaded:" with the records below it. Empty records, as for a
// fallback, drop the colon.
void DebugToolAdView::Report(const std::string& event, const std::string& records) {
    const std::string state = ToString(format) + " " + event;
    _logView->SetStateText(state);
    _logView->SetLogsText(state + (records.empty() ? "\n" : ":\n") + records);
}

// Keeps Load and Show opposite: after a call exactly one of them can be pressed.
void DebugToolAdView::SetButtonState(bool loaded) {
    _loadButton->SetInteractable(!loaded);
    _showButton->SetInteractable(loaded);
}

void DebugToolAdView::SetHideable(bool hideable) {
    if (_hideButton) _hideButton->SetInteractable(hideable);
}

SOLVANTA_COMPONENT(DebugToolLogView);
SOLVANTA_COMPONENT(DebugToolBannerView);
SOLVANTA_COMPONENT(DebugToolInterstitialView);
SOLVANTA_COMPONENT(DebugToolRewardView);

}  // namespace solvanta::Halvex::CrossPromotion::Debug
