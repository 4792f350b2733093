/*
 * Gives a still picture a play time of its own, so that the full-screen view can treat it like a
 * video. ShowAd starts the clock at zero and UpdatePlayTime moves it on by one frame per call.
 */
#include "crosspromo/sdk/ui/CrossPromotionFullScreenImage.h"

#include "crosspromo/sdk/utils/TimeScale.h"
#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::UI {

void CrossPromotionFullScreenImage::Bind(Binder& bind) {
    bind.Field("image", _image);
}

void CrossPromotionFullScreenImage::ShowAd(const Creative& resourceObject) {
    _image->sprite = SpriteOf(resourceObject);
    _image->Self().SetActive(true);
    _currentPlayTime = 0;
}

// Drops the sprite too, so the hidden image does not hold on to the last creative.
void CrossPromotionFullScreenImage::CloseAd() {
    _image->sprite = {};
    _image->Self().SetActive(false);
}

void CrossPromotionFullScreenImage::UpdatePlayTime() {
    _currentPlayTime += TimeScale::DeltaTime();
}

SOLVANTA_COMPONENT(CrossPromotionFullScreenImage);

}  // namespace solvanta::Halvex::CrossPromotion::UI
