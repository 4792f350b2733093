// What the adapters of the SDK's three formats share.
#pragma once

#include "crosspromo/sdk/CrossPromotionSdk.h"
#include "services/ads/networks/IAdvertisementsService.h"
#include "services/core/CoroutineManager.h"

namespace solvanta::Halvex::Ads {

class HCrossPromotionAds : public IAdvertisement {
public:
    bool IsShowing() const override { return _isShowing; }

protected:
    using Sdk = CrossPromotion::Core::CrossPromotionSdk;

    static constexpr int RetrySeconds = 2;

    HCrossPromotionAds(Util::ICoroutineManager& coroutineManager, CrossPromotion::AdType format)
        : format(format), _coroutineManager(coroutineManager) {}

    auto SdkEvents() const { return CrossPromotion::Core::CrossPromotionCallbacks::Get().Of(format); }
    void RetryAfter(int seconds, Action<> retry) {
        _coroutineManager.Coroutine(Delayed(seconds, std::move(retry)));
    }

    // A request is answered once at most, and its callback may make the next one.
    void Answer(bool success, bool canceled) {
        std::exchange(_resultEvent, nullptr)(success, canceled, AdType());
    }

    const CrossPromotion::AdType format;
    ResultCallback _resultEvent;
    int _retryAttempt = 0;
    bool _isLoading = false;
    bool _isShowing = false;

private:
    static Routine Delayed(int seconds, Action<> action) {
        co_await Seconds(seconds);
        action();
    }

    Util::ICoroutineManager& _coroutineManager;
};

}  // namespace solvanta::Halvex::Ads
