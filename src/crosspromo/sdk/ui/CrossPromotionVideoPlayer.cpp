/*
 * Wraps preparing, playing and stopping of one video at a time. Prepare starts both the player and
 * a timer, and whichever finishes first shuts out the other. The play time is a stored copy,
 * refreshed by UpdatePlayTime.
 */
#include "crosspromo/sdk/ui/CrossPromotionVideoPlayer.h"

#include <cmath>

#include "crosspromo/sdk/utils/TimeScale.h"
#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::UI {
namespace {

// Length and position are rounded alike so that they can meet at the end: a length of 14.98 and a
// position of 14.96 both become 15.0, and IsPlaying turns false.
float InTenths(double seconds) {
    return static_cast<float>(std::nearbyint(seconds * 10) / 10);
}

}  // namespace

void CrossPromotionVideoPlayer::Bind(Binder& bind) {
    bind.Field("videoPlayer", _videoPlayer);
}

void CrossPromotionVideoPlayer::Prepare(const AdInfo& ad, const std::string& url, int timeOut,
                                        PreparedCallback prepared, AdErrorCallback timedOut) {
    Self().SetActive(true);
    // Removes the listener of an earlier Prepare, which would otherwise report its own ad when
    // this video is ready.
    Release();
    const auto completed = [this, ad, prepared] {
        _timeOutCoroutine.Stop();
        prepared(ad, _videoPlayer->Url());
    };
    _videoPlayer->SetUrl(url);
    _videoPlayer->prepareCompleted.Add({this, completed});
    _videoPlayer->Prepare();

    _timeOutCoroutine.Stop();
    _timeOutCoroutine = StartRoutine(CheckTimeOut(ad, timeOut, timedOut));
}

void CrossPromotionVideoPlayer::Play() {
    _videoPlayer->Play();
    _totalPlayTime = InTenths(_videoPlayer->Length());
    _currentPlayTime = 0;
}

void CrossPromotionVideoPlayer::Skip() {
    Pause();
    _videoPlayer->Seek(_videoPlayer->Length());
    _currentPlayTime = _totalPlayTime;
}

void CrossPromotionVideoPlayer::Stop() {
    // Making the two times equal lets IsPlaying answer false once the player is released.
    _currentPlayTime = _totalPlayTime;
    Release();
    Self().SetActive(false);
}

void CrossPromotionVideoPlayer::UpdatePlayTime() {
    _currentPlayTime = InTenths(_videoPlayer->Position());
}

// The ad and the callback are taken by value, because the routine outlives the call that started
// it.
Routine CrossPromotionVideoPlayer::CheckTimeOut(AdInfo ad, int timeOut, AdErrorCallback timedOut) {
    for (float waited = 0; waited < static_cast<float>(timeOut); waited += TimeScale::DeltaTime()) {
        co_await NextFrame();
    }
    // Comes before the report, so that a late completion finds no listener and cannot announce the
    // ad as prepared after its timeout.
    Release();
    timedOut({ad.PlacementType, AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."});
}

void CrossPromotionVideoPlayer::Release() {
    _videoPlayer->SetUrl("");
    _videoPlayer->prepareCompleted.Clear();
}

SOLVANTA_COMPONENT(CrossPromotionVideoPlayer);

}  // namespace solvanta::Halvex::CrossPromotion::UI
