/*
 * Sizes the banner strip once, when the component is created, and then fits the picture of each
 * shown ad into it. ShowAd reads the strip's size back to work out the scale, so OnCreate has to
 * run first.
 */
#include "crosspromo/sdk/ui/CrossPromotionBannerUI.h"

#include "crosspromo/sdk/CrossPromotionSdk.h"
#include "engine/Prelude.h"
#include "platform/Display.h"

namespace solvanta::Halvex::CrossPromotion::UI {

using Core::CrossPromotionSdk;

void CrossPromotionBannerUI::Bind(Binder& bind) {
    CrossPromotionAdUI::Bind(bind);
    bind.Field("bannerBackground", _bannerBackground);
    bind.Field("bannerSafeAreaBackground", _bannerSafeAreaBackground);
    bind.Field("bannerImage", _bannerImage);
}

// The strip is equally high, in inches, on every screen.
void CrossPromotionBannerUI::OnCreate() {
    constexpr float UnitsPerInch = 160;
    const auto& display = Service<platform::Display>();
    const platform::DisplayInfo screen = display.Info();
    // With 320 dpi and a banner height of 50 this gives 100 pixels, and a pixel scale of 2 makes
    // that 50 layout units.
    const float pixels = screen.dpi * CrossPromotionSdk::GetBannerSize().y / UnitsPerInch;
    _bannerBackground->Self().SetSize(
        {ScreenExtent.x * (screen.safeMax.x - screen.safeMin.x), pixels / display.PixelScale()});
}

void CrossPromotionBannerUI::ShowAd(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                                    Action<> fallback) {
    const Sprite sprite = SpriteOf(resourceObject);
    if (!sprite) return fallback();

    _adInfo = ad;
    // The smaller ratio lets the whole picture fit undistorted: a 1200x200 sprite in a 600x50
    // strip gives 0.5 and 0.25, so it is drawn at 300x50.
    const Vec2 room = _bannerBackground->Self().Size() / sprite.Size();
    _bannerImage->sprite = sprite;
    _bannerImage->SetNativeSize();
    _bannerImage->Self().scale = Vec2(std::min(room.x, room.y));
    _bannerBackground->color = _bannerSafeAreaBackground->color =
        CrossPromotionSdk::GetBannerBackgroundColor();
    _uiObject->SetActive(true);
    success();
}

SOLVANTA_COMPONENT(CrossPromotionBannerUI);

}  // namespace solvanta::Halvex::CrossPromotion::UI
