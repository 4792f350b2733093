/*
 * Connects the overlay controls to their scene objects. The sound button keeps no mute flag:
 * ToggleSound asks the video player for its state and passes the opposite to SetMute.
 */
#include "crosspromo/sdk/ui/CrossPromotionControls.h"

#include "engine/assets/Binder.h"

namespace solvanta::Halvex::CrossPromotion::UI {

void CrossPromotionGaugeUI::Bind(Binder& bind) {
    bind.Field("uiObject", _uiObject);
    bind.Field("gaugeImage", _gaugeImage);
}

void CrossPromotionSoundButton::Bind(Binder& bind) {
    bind.Field("uiObject", _uiObject);
    bind.Field("soundOnObject", _soundOnObject);
    bind.Field("soundOffObject", _soundOffObject);
    bind.Field("videoPlayer", _videoPlayer);
    bind.Handler("ToggleSound", &CrossPromotionSoundButton::ToggleSound);
}

// Sets both icons and the player together, so that exactly one icon is active and it matches the
// sound.
void CrossPromotionSoundButton::SetMute(bool mute) {
    _soundOnObject->SetActive(!mute);
    _soundOffObject->SetActive(mute);
    _videoPlayer->SetDirectAudioMute(mute);
}

SOLVANTA_COMPONENT(CrossPromotionGaugeUI);
SOLVANTA_COMPONENT(CrossPromotionSoundButton);

}  // namespace solvanta::Halvex::CrossPromotion::UI
