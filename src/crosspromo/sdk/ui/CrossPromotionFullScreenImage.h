// A still picture, which plays for a fixed time.
#pragma once

#include "crosspromo/sdk/ui/ICrossPromotionFullScreenResourceUI.h"
#include "engine/ui/Image.h"

namespace solvanta::Halvex::CrossPromotion::UI {

class CrossPromotionFullScreenImage : public ICrossPromotionFullScreenResourceUI {
public:
    // Seconds. The full-screen view uses the ad's skippable time instead when that is longer.
    static constexpr float TotalPlayTime = 15;

    void Bind(Binder& bind) override;

    // Clearing is the same work as closing, so a picture left from an earlier ad cannot show
    // behind a video.
    void BeforeShowAd() override { CloseAd(); }
    void ShowAd(const Creative& resourceObject) override;
    void CloseAd() override;
    Vec2 GetResourceSize() const override { return _image->Self().Size(); }

    void UpdatePlayTime() override;
    float GetCurrentTime() const override { return _currentPlayTime; }
    float GetTotalPlayTime() const override { return TotalPlayTime; }

private:
    Ref<Image> _image;
    // Advances only through UpdatePlayTime, which the full-screen view does not call while the ad
    // is paused.
    float _currentPlayTime = 0;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
