/*
 * Replaces the banner on screen when its time is up. A finished display starts RefreshBanner,
 * whose own show leads to the next finished display. _displayingAdInfo is kept apart from _adInfo,
 * which a refresh overwrites while the old banner is still up.
 */
#include "crosspromo/sdk/core/CrossPromotionBannerController.h"

#include "crosspromo/sdk/ui/CrossPromotionUI.h"
#include "crosspromo/sdk/utils/TimeScale.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

constexpr float DefaultRefreshSeconds = 15;

}  // namespace

void CrossPromotionBannerController::Close() {
    if (!_displayingAdInfo) return;
    CloseView();
    _refreshBannerCoroutine.Stop();
    InvokeAdDisplayClosedEvent(AdInfo(*_displayingAdInfo));
}

void CrossPromotionBannerController::OnDisplayFinished(const AdInfo& ad) {
    CrossPromotionAdController::OnDisplayFinished(ad);
    _refreshBannerCoroutine.Stop();

    // A listener may have closed the banner, which a refresh would bring back.
    if (IsShowing()) _refreshBannerCoroutine = services.DataController.GetUI()->StartRoutine(RefreshBanner());
}

Routine CrossPromotionBannerController::RefreshBanner() {
    const float wanted = _displayingAdInfo->RefreshTime();
    // An ad that sends 0 stays for 15 seconds, one that sends 30 for 30.
    const float refreshTime = wanted > 0 ? wanted : DefaultRefreshSeconds;
    // Waits out another round if no ad is loaded, or if the loaded one is the banner already on
    // screen.
    do {
        while (_refreshBannerTimer < refreshTime) {
            co_await NextFrame();
            _refreshBannerTimer += TimeScale::DeltaTime();
        }
        _refreshBannerTimer = 0;
        SendRequest();
        while (_isSendingRequest) co_await NextFrame();
    } while (!IsLoaded() || IsOnScreen(_adInfo));
    // Skips the die, which is rolled only when the host asks.
    ShowInternal();
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
