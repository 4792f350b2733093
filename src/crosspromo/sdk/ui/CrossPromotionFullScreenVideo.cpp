/*
 * Draws the video player into a texture that a UI image displays. PreloadAd prepares the player,
 * ShowAd gives it a target and starts it, and a change of screen size during play makes a new
 * target with a new fit.
 */
#include "crosspromo/sdk/ui/CrossPromotionFullScreenVideo.h"

#include "engine/assets/Binder.h"
#include "platform/Texture.h"

namespace solvanta::Halvex::CrossPromotion::UI {

void CrossPromotionFullScreenVideo::Bind(Binder& bind) {
    bind.Field("videoPlayer", _videoPlayer);
    bind.Field("videoRawImage", _videoRawImage);
    bind.Handler("OnScreenOrientationChanged", &CrossPromotionFullScreenVideo::OnScreenOrientationChanged);
}

void CrossPromotionFullScreenVideo::PreloadAd(const AdInfo& ad, const Creative& data,
                                              PreparedCallback prepared, AdErrorCallback timedOut) {
    // Yields null when the creative holds something other than a string, hence the test before it
    // is dereferenced.
    const std::string* file = std::get_if<std::string>(&data);
    _videoPlayer->Prepare(ad, file ? *file : "", _config.videoLoadingTimeOut, prepared, timedOut);
}

// Leaves the player alone, since it already holds the video prepared for the coming ShowAd.
void CrossPromotionFullScreenVideo::BeforeShowAd() {
    _videoRawImage->sprite = {};
    _videoRawImage->Self().SetActive(false);
}

void CrossPromotionFullScreenVideo::ShowAd(const Creative&) {
    FitNewTarget();
    _videoPlayer->Play();
    _videoRawImage->Self().SetActive(true);
}

void CrossPromotionFullScreenVideo::CloseAd() {
    _videoPlayer->Stop();
    BeforeShowAd();
}

void CrossPromotionFullScreenVideo::OnScreenOrientationChanged() {
    // A video that has ended, been skipped or been stopped has its current time equal to its
    // total, so it is not fitted again.
    if (IsPlaying() && _videoRawImage->Self().IsActive()) FitNewTarget();
}

// Needs a prepared player, whose width and height size the texture and divide the room. A
// 1920x1080 video in a 1080x1920 area gives ratios of 0.5625 and 1.78, so it becomes 1080x607.5.
void CrossPromotionFullScreenVideo::FitNewTarget() {
    const auto target =
        std::make_shared<platform::Texture>(platform::Bitmap(_videoPlayer->Width(), _videoPlayer->Height()));
    _videoPlayer->SetTargetTexture(target);
    _videoRawImage->sprite = Sprite::FromTexture(target);

    const Vec2 video(target->Width(), target->Height());
    const Vec2 room = Self().Size() / video;
    _videoRawImage->Self().SetSize(video * std::min(room.x, room.y));
}

SOLVANTA_COMPONENT(CrossPromotionFullScreenVideo);

}  // namespace solvanta::Halvex::CrossPromotion::UI
