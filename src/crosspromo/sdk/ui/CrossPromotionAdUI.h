// What the banner and the full-screen views share: the ad that they hold, and what a click on it does.
#pragma once

#include <optional>

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/data/Creative.h"
#include "engine/scene/Component.h"

namespace solvanta::Halvex::CrossPromotion::UI {

class CrossPromotionAdUI : public Component {
public:
    void Bind(Binder& bind) override;
    void Initialize(Analytics::CrossPromotionAnalytics& analytics);

    // Success means that the ad counts as seen; the fallback, that it cannot be shown.
    virtual void ShowAd(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                        Action<> fallback) = 0;
    virtual void CloseAd() = 0;
    bool IsShowing(const AdInfo& ad) const;

    // Reports where the finger is, and opens the landing page. The ad stays.
    void OnScreenClicked();

protected:
    // Where the creative is on screen.
    virtual Rect MediaRect() const = 0;
    virtual float PlaybackTime() const { return 0; }

    Ref<Object> _uiObject;
    Ref<Analytics::CrossPromotionAnalytics> _crossPromotionAnalytics;
    std::optional<AdInfo> _adInfo;

private:
    Ref<Object> _canvasTransform;
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
