/*
 * Handles a click on the ad that a view holds: it works out where the touch fell, logs the click
 * with analytics and opens the landing page. The code here only reads _adInfo, and without an ad a
 * click does nothing. Initialize must run before the first click on an ad, since the analytics
 * reference is used without a check.
 */
#include "crosspromo/sdk/ui/CrossPromotionAdUI.h"

#include <cmath>

#include "crosspromo/sdk/network/CrossPromotionAnalytics.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "engine/Prelude.h"
#include "engine/input/Input.h"
#include "framework/popup/LinkPopup.h"

namespace solvanta::Halvex::CrossPromotion::UI {
namespace {

// At most four decimals, halves to even, and no trailing zeros. Adding zero turns -0 into 0.
std::string Decimal(double value) {
    // 0.123456 becomes 1234.56, is rounded to 1235 and comes out as "0.1235"; 1.0 comes out as
    // "1".
    constexpr double Steps = 10'000;
    return fmt::format("{}", std::nearbyint(value * Steps) / Steps + 0.0);
}

// Gives the point as a fraction of the area, 0 at its min corner and 1 at the opposite one. In an
// area at (100, 200) of size (400, 100), the point (300, 225) gives (0.5, 0.25). An empty area
// would mean dividing by zero, so it gives a default Vec2.
Vec2 PlaceIn(const Rect& area, Vec2 point) {
    return area.IsEmpty() ? Vec2() : (point - area.min) / area.Size();
}

}  // namespace

void CrossPromotionAdUI::Bind(Binder& bind) {
    bind.Field("uiObject", _uiObject);
    bind.Field("canvasTransform", _canvasTransform);
    bind.Handler("OnScreenClicked", &CrossPromotionAdUI::OnScreenClicked);
}

void CrossPromotionAdUI::Initialize(Analytics::CrossPromotionAnalytics& analytics) {
    _crossPromotionAnalytics = analytics;
}

bool CrossPromotionAdUI::IsShowing(const AdInfo& ad) const {
    // An ad may still be held while its object is inactive, so the id alone does not prove that it
    // is on screen.
    return _adInfo && _adInfo->Id == ad.Id && _uiObject->IsActive();
}

void CrossPromotionAdUI::OnScreenClicked() {
    if (!_adInfo) return;
    const std::string& landing = _adInfo->LadingDestination;
    DebugInfo("[HCrossPromotionUI.OnScreenClicked] {}, {}, {}", _adInfo->Id, _adInfo->DestinationName,
              landing);

    const Vec2 onScreen = PlaceIn(_canvasTransform->WorldRect(), Input::Touch().position);
    // Not clamped: a touch beside the creative gives a value below 0 or above 1.
    const Vec2 onMedia = PlaceIn(MediaRect(), Input::Touch().position);
    const platform::Json parameters = platform::Json::Object({
        {"playback_time", Decimal(PlaybackTime())},
        {"screen_rx", Decimal(onScreen.x)},
        {"screen_ry", Decimal(onScreen.y)},
        {"media_rx", Decimal(onMedia.x)},
        {"media_ry", Decimal(onMedia.y)},
    });
    // Logged before the page opens, and also when the landing text is no web address and nothing
    // opens.
    _crossPromotionAnalytics->LogAdClick(_adInfo->IdText(), parameters);
    if (platform::IsWebUrl(landing)) LinkPopup::Open(landing);
}

}  // namespace solvanta::Halvex::CrossPromotion::UI
