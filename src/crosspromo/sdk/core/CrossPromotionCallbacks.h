// Everything that the SDK tells its host.
#pragma once

#include "crosspromo/sdk/data/AdInfo.h"
#include "engine/core/RunState.h"
#include "engine/core/Signal.h"

namespace solvanta::Halvex::CrossPromotion::Core {

// The set that one SDK instance raises.
struct ICrossPromotionInternalCallbacks {
    using AdEvent = Signal<const AdInfo&>;
    using AdErrorEvent = Signal<const AdErrorInfo&>;

    struct Format {
        AdEvent& loaded;
        AdErrorEvent& loadFailed;
        AdEvent& displayFinished;  // A banner is on screen; a full-screen ad counts as watched.
        AdEvent& displayClosed;
        Signal<>& fallback;  // A show did not happen. It may be raised inside the call that asked for it.
    };

    Signal<> OnInitializedEvent;
    Signal<const ErrorInfo&> OnInitializeFailedEvent;

    AdEvent OnBannerLoadedEvent;
    AdErrorEvent OnBannerLoadFailedEvent;
    AdEvent OnBannerDisplayFinishedEvent;
    AdEvent OnBannerDisplayClosedEvent;
    Signal<> OnBannerFallbackEvent;

    AdEvent OnInterstitialLoadedEvent;
    AdErrorEvent OnInterstitialLoadFailedEvent;
    AdEvent OnInterstitialDisplayFinishedEvent;
    AdEvent OnInterstitialDisplayClosedEvent;
    Signal<> OnInterstitialFallbackEvent;

    AdEvent OnRewardLoadedEvent;
    AdErrorEvent OnRewardLoadFailedEvent;
    AdEvent OnRewardDisplayFinishedEvent;
    AdEvent OnRewardDisplayClosedEvent;
    Signal<> OnRewardFallbackEvent;

    // The five events of one of the three formats.
    Format Of(AdType format) {
        if (format == AdType::Banner) {
            return {OnBannerLoadedEvent, OnBannerLoadFailedEvent, OnBannerDisplayFinishedEvent,
                    OnBannerDisplayClosedEvent, OnBannerFallbackEvent};
        }
        if (format == AdType::Interstitial) {
            return {OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent,
                    OnInterstitialDisplayFinishedEvent, OnInterstitialDisplayClosedEvent,
                    OnInterstitialFallbackEvent};
        }
        return {OnRewardLoadedEvent, OnRewardLoadFailedEvent, OnRewardDisplayFinishedEvent,
                OnRewardDisplayClosedEvent, OnRewardFallbackEvent};
    }
};

// The set of the instance behind CrossPromotionSdk. Hosts may listen before that exists.
struct CrossPromotionCallbacks : ICrossPromotionInternalCallbacks {
    static CrossPromotionCallbacks& Get() { return RunState<CrossPromotionCallbacks>(); }
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
