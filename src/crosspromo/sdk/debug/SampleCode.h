// Shows how a game drives the SDK: a button for each call, and a line of text for each callback.
#pragma once

#include "crosspromo/sdk/data/AdInfo.h"
#include "engine/core/Signal.h"
#include "engine/ui/Text.h"

namespace solvanta::Halvex::CrossPromotion::Sample {

class SampleCode : public Component {
public:
    void Bind(Binder& bind) override;

    void OnInitializeClicked();
    void OnLoadInterstitialClicked() { Load(AdType::Interstitial); }
    void OnShowInterstitialClicked() { ShowFullScreen(AdType::Interstitial); }
    void OnLoadRewardClicked() { Load(AdType::Reward); }
    void OnShowRewardClicked() { ShowFullScreen(AdType::Reward); }
    // Loading a banner raises the loading object as for the other formats; showing it does not.
    void OnLoadBannerClicked() { Load(AdType::Banner); }
    void OnShowBannerClicked();
    void OnHideBannerClicked();
    void OnDebuggerClicked();

    static std::string GetSdkKey();
    void SetLogText(const std::string& message);

private:
    // What a callback does to _loadingUI: Ends hides it, GoesOn leaves it as it is and never
    // switches it on.
    enum class Loading { GoesOn, Ends };

    void OnCreate() override;
    void Load(AdType type);
    void ShowFullScreen(AdType type);

    // Args is deduced from the signal, so one function serves callbacks with different parameters.
    template <class... Args>
    void Echo(Signal<Args...>& event, std::string line, Loading loading);

    Ref<Text> _log;
    Ref<Object> _loadingUI;
};

}  // namespace solvanta::Halvex::CrossPromotion::Sample
