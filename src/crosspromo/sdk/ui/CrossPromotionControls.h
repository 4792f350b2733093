// The gauges and the sound button that lie over a full-screen ad.
#pragma once

#include "crosspromo/sdk/ui/CrossPromotionVideoPlayer.h"
#include "engine/ui/Image.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// A fill image that can be hidden as a whole. It holds no time itself; the full-screen view works
// out the fraction and sends it each counted frame.
class CrossPromotionGaugeUI : public Component {
public:
    void Bind(Binder& bind) override;
    void EnableUI(bool enable) { _uiObject->SetActive(enable); }
    // Passes the fraction on unclamped; a last frame at 15.02 of 15 seconds gives slightly more
    // than 1.
    void UpdateGauge(float fraction) { _gaugeImage->fill = fraction; }

private:
    Ref<Object> _uiObject;
    Ref<Image> _gaugeImage;
};

// Mutes the player directly, so a change takes effect in mid-play.
class CrossPromotionSoundButton : public Component {
public:
    void Bind(Binder& bind) override;
    void EnableUI(bool enable) { _uiObject->SetActive(enable); }
    void SetMute(bool mute);
    void ToggleSound() { SetMute(!_videoPlayer->GetDirectAudioMute()); }

private:
    Ref<Object> _uiObject;
    Ref<Object> _soundOnObject;
    Ref<Object> _soundOffObject;
    Ref<CrossPromotionVideoPlayer> _videoPlayer;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
