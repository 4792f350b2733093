// The debugger's page for one format. It shows the last callback of that format, and what it carried.
#pragma once

#include "crosspromo/sdk/debug/DebugToolView.h"

namespace solvanta::Halvex::CrossPromotion::Debug {

// Holds two texts that are replaced whole on each call, so earlier events are not kept on screen.
class DebugToolLogView : public Component {
public:
    void Bind(Binder& bind) override;
    void SetStateText(const std::string& text) { _stateText->SetText("State: " + text); }
    void SetLogsText(const std::string& text) { _logsText->SetText(text + "\n"); }

private:
    Ref<Text> _stateText;
    Ref<Text> _logsText;
};

// Shared behaviour of the three format pages below, which differ only in the format they pass to
// the constructor.
class DebugToolAdView : public Component {
public:
    void Bind(Binder& bind) override;
    void Show();
    // Only deactivates the page's object. The SDK subscriptions stay, and a banner on display is
    // not closed.
    void Hide() { _viewObject->SetActive(false); }

protected:
    explicit DebugToolAdView(AdType format) : format(format) {}

private:
    void OnCreate() override;

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdErrorInfo& error);
    void OnDisplayFinished(const AdInfo& ad);
    void OnDisplayFailed(const AdInfo& ad, const AdErrorInfo& error);
    void OnDisplayClosed(const AdInfo& ad);
    // A fallback carries no record and leaves the buttons as they were.
    void OnFallback() { Report("fallback", ""); }

    void Report(const std::string& event, const std::string& records);
    void SetButtonState(bool loaded);
    void SetHideable(bool hideable);

    // Set by the constructor and never changed. Bind, OnCreate and Show all branch on it, so it
    // has to be known before any of them runs.
    const AdType format;
    Ref<DebugToolView> _debugToolView;
    Ref<Object> _viewObject;
    Ref<DebugToolLogView> _logView;
    Ref<Button> _loadButton;
    Ref<Button> _showButton;
    Ref<Button> _hideButton;  // The banner's only.
    Ref<Text> _placementValueText;
};

class DebugToolBannerView : public DebugToolAdView {
public:
    DebugToolBannerView() : DebugToolAdView(AdType::Banner) {}
};

class DebugToolInterstitialView : public DebugToolAdView {
public:
    DebugToolInterstitialView() : DebugToolAdView(AdType::Interstitial) {}
};

class DebugToolRewardView : public DebugToolAdView {
public:
    DebugToolRewardView() : DebugToolAdView(AdType::Reward) {}
};

}  // namespace solvanta::Halvex::CrossPromotion::Debug
