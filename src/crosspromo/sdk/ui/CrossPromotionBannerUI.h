// A picture in a strip along the bottom of the screen.
#pragma once

#include "crosspromo/sdk/ui/CrossPromotionAdUI.h"
#include "engine/ui/Image.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// Shows its creative at once, with no play time and no buttons of its own.
class CrossPromotionBannerUI : public CrossPromotionAdUI {
public:
    void Bind(Binder& bind) override;
    void ShowAd(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                Action<> fallback) override;
    // Only hides the strip; the sprite and _adInfo stay until the next ShowAd replaces them.
    void CloseAd() override { _uiObject->SetActive(false); }

private:
    void OnCreate() override;
    // The scaled picture alone, without the background strip around it.
    Rect MediaRect() const override { return _bannerImage->Self().WorldRect(); }

    Ref<Image> _bannerBackground;
    Ref<Image> _bannerSafeAreaBackground;
    Ref<Image> _bannerImage;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
