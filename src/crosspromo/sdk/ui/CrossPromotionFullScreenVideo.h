// A video, as large as the screen allows without changing its shape.
#pragma once

#include "crosspromo/sdk/ui/CrossPromotionVideoPlayer.h"
#include "crosspromo/sdk/ui/ICrossPromotionFullScreenResourceUI.h"
#include "engine/ui/Image.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// Adapts the player to the interface of the full-screen view. Play times come from the player,
// whereas the displayed size belongs to the image.
class CrossPromotionFullScreenVideo : public ICrossPromotionFullScreenResourceUI {
public:
    void Bind(Binder& bind) override;

    void Initialize(const Core::CrossPromotionConfig& config) override { _config = config; }
    void PreloadAd(const AdInfo& ad, const Creative& data, PreparedCallback prepared,
                   AdErrorCallback timedOut) override;
    // Asks the player each time, so the answer follows its current state and not an earlier
    // prepared callback.
    bool IsAdPrepared() const override { return _videoPlayer->IsPrepared(); }
    bool HasSound() const override { return true; }

    void BeforeShowAd() override;
    void ShowAd(const Creative&) override;
    void CloseAd() override;
    void SkipAd() override { _videoPlayer->Skip(); }
    // Resuming goes through Play, which sets the play time back to 0 until the next UpdatePlayTime
    // reads the real position.
    void OnAdFocused(bool hasFocus) override { hasFocus ? _videoPlayer->Play() : _videoPlayer->Pause(); }
    // The size after fitting, not the video's own pixel size.
    Vec2 GetResourceSize() const override { return _videoRawImage->Self().Size(); }

    void UpdatePlayTime() override { _videoPlayer->UpdatePlayTime(); }
    float GetCurrentTime() const override { return _videoPlayer->CurrentTime(); }
    float GetTotalPlayTime() const override { return _videoPlayer->TotalPlayTime(); }

    void OnScreenOrientationChanged();

private:
    void FitNewTarget();

    Ref<CrossPromotionVideoPlayer> _videoPlayer;
    Ref<Image> _videoRawImage;
    // Filled by Initialize, which has to come before PreloadAd: the time limit for preparing is
    // read from here.
    Core::CrossPromotionConfig _config;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
