/*
 * Runs the debugger window and swaps the SDK instance behind it. Initialize stores both keys and
 * builds the first controller; the environment view's buttons later call ResetCrossPromotion to
 * build another for the other server. Each controller reports to the same _toolCallbacks, so pages
 * and buttons subscribed there need no rewiring. After a swap the window refreshes the environment
 * and info views itself.
 */
#include "crosspromo/sdk/debug/DebugToolView.h"

#include "engine/assets/Binder.h"
#include "platform/DeviceInfo.h"

namespace solvanta::Halvex::CrossPromotion::Debug {
namespace {

// Enough of a key to tell it from another, on a screen that may be shared or captured.
std::string LastQuarterOf(const std::string& key) {
    // Integer division rounds the visible part down: a key of 10 characters shows its last 2
    // behind 8 asterisks, and one of fewer than 4 is hidden entirely.
    const size_t hidden = key.size() - key.size() / 4;
    return std::string(hidden, '*') + key.substr(hidden);
}

}  // namespace

void DebugToolView::Bind(Binder& bind) {
    bind.Field("uiObject", _uiObject);
    bind.Field("initializeButton", _initializeButton);
    bind.Field("initializeStateText", _initializeStateText);
    bind.Field("infoView", _infoView);
    bind.Field("environmentView", _environmentView);
    bind.Field("openInterstitialViewButton", _openInterstitialViewButton);
    bind.Field("openRewardViewButton", _openRewardViewButton);
    bind.Field("openBannerViewButton", _openBannerViewButton);
    bind.Handler("OnInitializeButtonClicked", &DebugToolView::OnInitializeButtonClicked);
    bind.Handler("OnCloseButtonClicked", &DebugToolView::OnCloseButtonClicked);
}

void DebugToolView::Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode) {
    // A repeated call with both keys stored does nothing, so it neither restarts the SDK nor
    // subscribes twice.
    if (!_devKey.empty() && !_liveKey.empty()) return;
    _devKey = devKey;
    _liveKey = liveKey;
    ResetCrossPromotion(debugMode);
    // Subscribed here and not in ResetCrossPromotion, where each switch of server would add
    // another pair.
    _toolCallbacks.OnInitializedEvent.Add({this, [this] { ShowInitialized(true); }});
    _toolCallbacks.OnInitializeFailedEvent.Add({this, [this](const ErrorInfo&) { ShowInitialized(false); }});
}

void DebugToolView::ResetCrossPromotion(bool debugMode) {
    // The old instance is disposed while it can still be reached, before the assignment below
    // destroys it. On the first call there is none, and DataController would throw.
    if (_controller) DataController().Dispose();
    _debugMode = debugMode;
    const std::string& adKey = debugMode ? _devKey : _liveKey;
    _controller =
        std::make_unique<Core::CrossPromotionController>(std::make_unique<Core::InitializationContainer>(
            adKey, debugMode, Core::NewAnonymousUser(), _toolCallbacks));

    _initializeButton->SetInteractable(true);
    _controller->Initialize();
    // The view reads the address and the mode back from this window, so _controller and _debugMode
    // must both be set by now.
    _environmentView->UpdateUI();
    _infoView->UpdateUI(adKey);
}

// After a failure the initialize button stays usable for another try on the same controller, while
// the page openers are locked.
void DebugToolView::ShowInitialized(bool initialized) {
    _initializeButton->SetInteractable(!initialized);
    _initializeStateText->SetText(initialized ? "State: SDK Initialized" : "State: SDK Initialize failed");
    for (const Ref<Button>& opener :
         {_openInterstitialViewButton, _openRewardViewButton, _openBannerViewButton}) {
        opener->SetInteractable(initialized);
    }
}

void DebugToolEnvironmentView::Bind(Binder& bind) {
    bind.Field("view", _view);
    bind.Field("urlText", _urlText);
    bind.Field("testButton", _testButton);
    bind.Field("liveButton", _liveButton);
    bind.Handler("OnTestUrlButtonClicked", &DebugToolEnvironmentView::OnTestUrlButtonClicked);
    bind.Handler("OnLiveUrlButtonClicked", &DebugToolEnvironmentView::OnLiveUrlButtonClicked);
}

void DebugToolEnvironmentView::UpdateUI() {
    _urlText->SetText(_view->DataController().GetUrl());
    // Exactly one button is visible, the one for the server not in use: in debug mode that is the
    // live button.
    _testButton->SetActive(!_view->DebugMode());
    _liveButton->SetActive(_view->DebugMode());
}

void DebugToolInfoView::Bind(Binder& bind) {
    bind.Field("sdkVersion", _sdkVersion);
    bind.Field("osText", _osText);
    bind.Field("keyText", _keyText);
}

void DebugToolInfoView::UpdateUI(const std::string& adKey) {
    _sdkVersion->SetText(Core::CrossPromotionConfig::SdkVersion);
    _osText->SetText(platform::DeviceInfo::Read().operatingSystem);
    // Only the masked form of the key reaches the screen.
    _keyText->SetText(LastQuarterOf(adKey));
}

SOLVANTA_COMPONENT(DebugToolView);
SOLVANTA_COMPONENT(DebugToolEnvironmentView);
SOLVANTA_COMPONENT(DebugToolInfoView);

}  // namespace solvanta::Halvex::CrossPromotion::Debug
