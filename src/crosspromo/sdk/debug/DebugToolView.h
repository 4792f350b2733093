// The SDK's debugger window. It runs an SDK instance of its own, and builds a new one for each server.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace solvanta::Halvex::CrossPromotion::Debug {

class DebugToolEnvironmentView;
class DebugToolInfoView;

struct DebugToolCallbacks : Core::ICrossPromotionInternalCallbacks {
    using DisplayFailedEvent = Signal<const AdInfo&, const AdErrorInfo&>;

    // The SDK answers a failed display with a fallback, so it never raises these.
    DisplayFailedEvent OnBannerDisplayFailedEvent;
    DisplayFailedEvent OnInterstitialDisplayFailedEvent;
    DisplayFailedEvent OnRewardDisplayFailedEvent;

    DisplayFailedEvent& DisplayFailed(AdType format) {
        if (format == AdType::Banner) return OnBannerDisplayFailedEvent;
        return format == AdType::Interstitial ? OnInterstitialDisplayFailedEvent : OnRewardDisplayFailedEvent;
    }
};

class DebugToolView : public Component {
public:
    void Bind(Binder& bind) override;

    // Once both keys are set, they stay.
    void Initialize(const std::string& devKey, const std::string& liveKey, bool debugMode);
    void ResetCrossPromotion(bool debugMode);

    // Throws EmptyRefError before Initialize.
    Core::ICrossPromotionController& Controller() const { return *Ref(_controller.get()); }
    Core::ICrossPromotionDataController& DataController() const {
        return Controller().Services().DataController;
    }
    DebugToolCallbacks& ToolCallbacks() { return _toolCallbacks; }
    bool DebugMode() const { return _debugMode; }

    void OnInitializeButtonClicked() { Controller().Initialize(); }
    void OnCloseButtonClicked() { _uiObject->SetActive(false); }

private:
    void ShowInitialized(bool initialized);

    Ref<Object> _uiObject;
    Ref<Button> _initializeButton;
    Ref<Text> _initializeStateText;
    Ref<DebugToolInfoView> _infoView;
    Ref<DebugToolEnvironmentView> _environmentView;
    Ref<Button> _openInterstitialViewButton;
    Ref<Button> _openRewardViewButton;
    Ref<Button> _openBannerViewButton;

    DebugToolCallbacks _toolCallbacks;
    std::unique_ptr<Core::CrossPromotionController> _controller;
    std::string _devKey;
    std::string _liveKey;
    bool _debugMode = false;
};

// Names the server in use, and offers the other one.
class DebugToolEnvironmentView : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateUI();
    void OnTestUrlButtonClicked() { _view->ResetCrossPromotion(true); }
    void OnLiveUrlButtonClicked() { _view->ResetCrossPromotion(false); }

private:
    Ref<DebugToolView> _view;
    Ref<Text> _urlText;
    Ref<Object> _testButton;
    Ref<Object> _liveButton;
};

class DebugToolInfoView : public Component {
public:
    void Bind(Binder& bind) override;
    void UpdateUI(const std::string& adKey);

private:
    Ref<Text> _sdkVersion;
    Ref<Text> _osText;
    Ref<Text> _keyText;
};

}  // namespace solvanta::Halvex::CrossPromotion::Debug
