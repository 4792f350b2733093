/*
 * Runs a full-screen ad from preloading to closing. ShowAd picks the image or video view, resets
 * the controls and starts WaitingForVideoEnd, which counts unpaused frames until the play time is
 * used up. Natural end, skip and the watched limit all meet in CountAsWatched, which reports once
 * per shown ad. The success callback may close the ad from inside that call, so code that runs
 * after it must not assume that _adInfo is still set.
 */
#include "crosspromo/sdk/ui/CrossPromotionFullScreenUI.h"

#include "crosspromo/sdk/core/CrossPromotionController.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "crosspromo/sdk/utils/TimeScale.h"
#include "engine/Prelude.h"

namespace solvanta::Halvex::CrossPromotion::UI {
namespace {

// A longer ad counts as watched from here on, though it plays to its end.
constexpr float WatchedAfterSeconds = 30;

}  // namespace

void CrossPromotionFullScreenUI::Bind(Binder& bind) {
    CrossPromotionAdUI::Bind(bind);
    bind.Field("fullScreenImage", _fullScreenImage);
    bind.Field("fullScreenVideo", _fullScreenVideo);
    bind.Field("closeObject", _closeObject);
    bind.Field("skipObject", _skipObject);
    bind.Field("soundButton", _soundButton);
    bind.Field("bottomPlayTimeUI", _bottomPlayTimeUI);
    bind.Field("circlePlayTimeUI", _circlePlayTimeUI);
    bind.Handler("OnSkipButtonClicked", &CrossPromotionFullScreenUI::OnSkipButtonClicked);
    bind.Handler("OnCloseButtonClicked", &CrossPromotionFullScreenUI::OnCloseButtonClicked);
}

void CrossPromotionFullScreenUI::Initialize(Core::CrossPromotionController& controller,
                                            Analytics::CrossPromotionAnalytics& analytics,
                                            const Core::CrossPromotionConfig& config) {
    CrossPromotionAdUI::Initialize(analytics);
    _crossPromotionController = controller;
    _fullScreenVideo->Initialize(config);
}

void CrossPromotionFullScreenUI::PreloadAd(const AdInfo& ad, const Creative& data, PreparedCallback prepared,
                                           AdErrorCallback timedOut) {
    const auto view = GetFullScreenResourceUI(ad);
    // An ad without a view is reported as prepared at once; ShowAd then takes the fallback for it.
    view ? view->PreloadAd(ad, data, prepared, timedOut) : prepared(ad, data);
}

void CrossPromotionFullScreenUI::ShowAd(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                                        Action<> fallback) {
    _adInfo = ad;
    _adEnded = false;
    // Both views are cleared, not just the one about to be used, because the previous ad may have
    // been of the other kind. The video view keeps its prepared player through this.
    _fullScreenImage->BeforeShowAd();
    _fullScreenVideo->BeforeShowAd();
    const auto view = GetFullScreenResourceUI(ad);
    if (!view || !view->IsAdPrepared()) return fallback();

    // Has to be set before ShowControls, which asks this view whether it has sound.
    _fullScreenResourceUI = view;
    _successCallback = std::move(success);
    // Opens the one-time gate in CountAsWatched again for this ad.
    _videoFinishEventOccured = false;
    ShowControls(ad);
    DebugInfo("[HCrossPromotionUI.ShowAd] {}, {}, {}, {}", ad.Id, ToString(ad.PlacementType), ad.ResourceUrl,
              ad.LadingDestination);
    view->ShowAd(resourceObject);

    // Read after view->ShowAd, because a video learns its length only when it starts to play. A
    // picture of 15 seconds with a skippable time of 20 runs for 20, so the countdown can always
    // finish.
    _totalPlayTime = std::max(static_cast<float>(ad.SkippableTime), view->GetTotalPlayTime());
    _currentTime = 0;
    // An ad may be shown while the application is in the background. It then starts paused, and
    // the view is told after its ShowAd, which would otherwise set the video playing again.
    _adPaused = !Engine::Current().HasFocus();
    if (_adPaused) view->OnAdFocused(false);
    // Ends the count of an ad that this one replaces; two routines would add each frame twice.
    _waitingForVideoEndCoroutine.Stop();
    _waitingForVideoEndCoroutine = StartRoutine(WaitingForVideoEnd());
}

void CrossPromotionFullScreenUI::CloseAd() {
    if (_adInfo) DebugInfo("[HCrossPromotionUI.CloseAd] Id: {}, Type: {}", _adInfo->Id, ToString(_adType));
    // The field is emptied before the view closes, so a second CloseAd finds no view to close.
    if (const auto view = std::exchange(_fullScreenResourceUI, {})) view->CloseAd();
    StopVideoEndWaitingCoroutine();
    _uiObject->SetActive(false);
    // An empty _adInfo is also the sign by which WaitingForVideoEnd notices that the ad was closed
    // during its own step.
    _adInfo.reset();
}

// Counting stops first, so the routine cannot reach the end as well. The close button is up before
// CountAsWatched runs the callback.
void CrossPromotionFullScreenUI::OnSkipButtonClicked() {
    if (!_fullScreenResourceUI) return;
    StopVideoEndWaitingCoroutine();
    _fullScreenResourceUI->SkipAd();
    OnVideoEnd();
    CountAsWatched(true);
}

// Hides the buttons before the controller is called, so they cannot be pressed again while it
// closes the ad. The view does not close itself here.
void CrossPromotionFullScreenUI::OnCloseButtonClicked() {
    _circlePlayTimeUI->EnableUI(false);
    _skipObject->SetActive(false);
    _closeObject->SetActive(false);
    _crossPromotionController->Close(_adType);
}

Ref<ICrossPromotionFullScreenResourceUI> CrossPromotionFullScreenUI::GetFullScreenResourceUI(
    const AdInfo& ad) const {
    if (ad.ResourceType == AdResourceType::Video) return _fullScreenVideo;
    if (ad.ResourceType == AdResourceType::Image) return _fullScreenImage;
    return {};
}

void CrossPromotionFullScreenUI::OnAppFocus(bool focused) {
    // After the end, a return to the application must not start the finished video again.
    if (!_fullScreenResourceUI || _adEnded) return;
    _adPaused = !focused;
    _fullScreenResourceUI->OnAdFocused(focused);
}

// Centres the creative's size on the whole ad object. Like PlaybackTime, it needs a shown ad,
// since the resource view is empty otherwise.
Rect CrossPromotionFullScreenUI::MediaRect() const {
    return Rect::Around(_uiObject->WorldRect().Centre(), _fullScreenResourceUI->GetResourceSize());
}

float CrossPromotionFullScreenUI::PlaybackTime() const {
    return _fullScreenResourceUI->GetCurrentTime();
}

void CrossPromotionFullScreenUI::ShowControls(const AdInfo& ad) {
    _bottomPlayTimeUI->UpdateGauge(0);
    _bottomPlayTimeUI->EnableUI(true);
    _circlePlayTimeUI->UpdateGauge(0);
    _circlePlayTimeUI->EnableUI(ad.SkippableTime > 0);
    _soundButton->EnableUI(_fullScreenResourceUI->HasSound());
    _soundButton->SetMute(ad.StartAsMute);
    _skipObject->SetActive(false);
    _closeObject->SetActive(false);
    _uiObject->SetActive(true);
}

// Waits a frame before the first count, so ShowAd has returned its work to the caller before time
// runs. The end depends on the counted time, not on the video's position.
Routine CrossPromotionFullScreenUI::WaitingForVideoEnd() {
    do {
        co_await NextFrame();
        // Frames without focus add nothing, so time in the background does not bring the skip or
        // the close button nearer.
        if (!_adPaused) CountFrame();
    } while (_currentTime < _totalPlayTime && _adInfo);
    if (!_adInfo) co_return;  // Closed by a listener, inside the last step.
    OnVideoEnd();
    CountAsWatched(false);
}

void CrossPromotionFullScreenUI::CountFrame() {
    _currentTime += TimeScale::DeltaTime();
    _fullScreenResourceUI->UpdatePlayTime();
    _bottomPlayTimeUI->UpdateGauge(_currentTime / _totalPlayTime);

    // Zero means that no skip is offered, and the test also keeps the division valid. With 5
    // seconds, the circle is half full at 2.5; from 5 on it gives way to the skip button.
    if (const auto skippableTime = static_cast<float>(_adInfo->SkippableTime); skippableTime > 0) {
        const bool canSkip = _currentTime >= skippableTime;
        _circlePlayTimeUI->UpdateGauge(_currentTime / skippableTime);
        _circlePlayTimeUI->EnableUI(!canSkip);
        _skipObject->SetActive(canSkip);
    }
    // Stays the last step, because the callback behind it may clear _adInfo, which the lines above
    // read. It is called on every later frame too, and the gate in CountAsWatched ignores the
    // repeats.
    if (_currentTime > WatchedAfterSeconds) CountAsWatched(false);
}

void CrossPromotionFullScreenUI::StopVideoEndWaitingCoroutine() {
    _waitingForVideoEndCoroutine.Stop();
    _adEnded = true;
}

void CrossPromotionFullScreenUI::OnVideoEnd() {
    _closeObject->SetActive(true);
    _skipObject->SetActive(false);
    _soundButton->EnableUI(false);
    _bottomPlayTimeUI->EnableUI(false);
    _adEnded = true;
}

void CrossPromotionFullScreenUI::CountAsWatched(bool skipped) {
    // The first caller decides what is logged: a skip at second 31 comes after the limit of 30 has
    // already logged a finish, so no skip is logged.
    if (std::exchange(_videoFinishEventOccured, true)) return;
    const std::string adId = _adInfo->IdText();
    skipped ? _crossPromotionAnalytics->LogAdSkip(adId) : _crossPromotionAnalytics->LogAdFinish(adId);
    // The member is emptied before the call, so a callback that shows another ad can store a new
    // one without losing it.
    std::exchange(_successCallback, nullptr)();
}

SOLVANTA_COMPONENT(CrossPromotionInterstitialUI);
SOLVANTA_COMPONENT(CrossPromotionRewardUI);

}  // namespace solvanta::Halvex::CrossPromotion::UI
