/*
 * Plays the part of a game that uses the SDK. Button handlers call CrossPromotionSdk and return at
 * once; results come back through the callbacks that OnCreate subscribes by means of Echo. Load
 * and ShowFullScreen raise the loading object, and the callbacks marked Loading::Ends take it down
 * again, so the two sides must agree for each format.
 */
#include "crosspromo/sdk/debug/SampleCode.h"

#include "crosspromo/sdk/CrossPromotionSdk.h"
#include "crosspromo/sdk/core/CrossPromotionController.h"
#include "engine/Prelude.h"
#include "platform/Settings.h"

namespace solvanta::Halvex::CrossPromotion::Sample {

using Core::CrossPromotionSdk;

void SampleCode::Bind(Binder& bind) {
    bind.Field("log", _log);
    bind.Field("loadingUI", _loadingUI);
    bind.Handler("OnInitializeClicked", &SampleCode::OnInitializeClicked);
    bind.Handler("OnLoadInterstitialClicked", &SampleCode::OnLoadInterstitialClicked);
    bind.Handler("OnShowInterstitialClicked", &SampleCode::OnShowInterstitialClicked);
    bind.Handler("OnLoadRewardClicked", &SampleCode::OnLoadRewardClicked);
    bind.Handler("OnShowRewardClicked", &SampleCode::OnShowRewardClicked);
    bind.Handler("OnLoadBannerClicked", &SampleCode::OnLoadBannerClicked);
    bind.Handler("OnShowBannerClicked", &SampleCode::OnShowBannerClicked);
    bind.Handler("OnHideBannerClicked", &SampleCode::OnHideBannerClicked);
    bind.Handler("OnDebuggerClicked", &SampleCode::OnDebuggerClicked);
}

// Only OnCreate uses this private template, so its definition can stay in the source file.
template <class... Args>
void SampleCode::Echo(Signal<Args...>& event, std::string line, Loading loading) {
    // The line is captured by value because callers pass temporaries that are gone before the
    // event fires. The event's own arguments are ignored.
    const auto echo = [this, line, loading](Args...) {
        SetLogText(line);
        if (loading == Loading::Ends) _loadingUI->SetActive(false);
    };
    event.Add({this, echo});
}

void SampleCode::OnCreate() {
    auto& callbacks = Core::CrossPromotionCallbacks::Get();
    Echo(callbacks.OnInitializedEvent, "Initialized", Loading::GoesOn);
    Echo(callbacks.OnInitializeFailedEvent, "Initialize failed", Loading::GoesOn);

    for (const AdType format : AdFormats) {
        const std::string name = ToString(format);
        const auto events = callbacks.Of(format);
        // Showing a banner never raises the loading object, so its close and fallback leave it
        // alone. For the other formats it stays up through "show finished" and goes on close or
        // fallback.
        const Loading afterShow = format == AdType::Banner ? Loading::GoesOn : Loading::Ends;
        Echo(events.loaded, name + (format == AdType::Interstitial ? " loaded" : " load"), Loading::Ends);
        Echo(events.loadFailed, name + " load failed", Loading::Ends);
        Echo(events.displayFinished, name + " show finished", Loading::GoesOn);
        Echo(events.displayClosed, name + " show closed", afterShow);
        Echo(events.fallback, name + " fallback", afterShow);
    }
}

void SampleCode::OnInitializeClicked() {
    CrossPromotionSdk::Initialize(GetSdkKey(), true, Core::NewAnonymousUser());
}

void SampleCode::OnShowBannerClicked() {
    CrossPromotionSdk::Show(AdType::Banner);
}

void SampleCode::OnHideBannerClicked() {
    CrossPromotionSdk::Close(AdType::Banner);
}

void SampleCode::OnDebuggerClicked() {
    CrossPromotionSdk::OpenDebugger(GetSdkKey(), GetSdkKey());
}

std::string SampleCode::GetSdkKey() {
    // Read from the settings at each use, so a changed key counts from the next click.
    return Service<platform::Settings>().Get("cross_promotion_sample_key");
}

// The label holds only the latest message, while each one also goes to the log.
void SampleCode::SetLogText(const std::string& message) {
    _log->SetText(message);
    Log::Info(message);
}

void SampleCode::Load(AdType type) {
    // Raised before the call, so that a callback fired during Load can still take it down. In the
    // reverse order it would stay up.
    _loadingUI->SetActive(true);
    CrossPromotionSdk::Load(type);
}

// For interstitial and reward only. Banners call Show directly, without the loading object.
void SampleCode::ShowFullScreen(AdType type) {
    _loadingUI->SetActive(true);
    CrossPromotionSdk::Show(type);
}

SOLVANTA_COMPONENT(SampleCode);

}  // namespace solvanta::Halvex::CrossPromotion::Sample
