// The part of a full-screen ad that shows its creative. The defaults are those of a still picture.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionConfig.h"
#include "crosspromo/sdk/data/Creative.h"
#include "engine/scene/Component.h"

namespace solvanta::Halvex::CrossPromotion::UI {

// Lets the full-screen view run pictures and videos through the same steps: PreloadAd,
// BeforeShowAd, ShowAd, UpdatePlayTime on each counted frame, then CloseAd.
class ICrossPromotionFullScreenResourceUI : public Component {
public:
    virtual void Initialize(const Core::CrossPromotionConfig&) {}
    // Answers inside the call itself, so the timeout callback is not needed and callers must be
    // ready for prepared to run before this returns.
    virtual void PreloadAd(const AdInfo& ad, const Creative& data, PreparedCallback prepared,
                           AdErrorCallback) {
        prepared(ad, data);
    }
    virtual bool IsAdPrepared() const { return true; }
    virtual bool HasSound() const { return false; }

    virtual void BeforeShowAd() = 0;
    virtual void ShowAd(const Creative& resourceObject) = 0;
    virtual void CloseAd() = 0;
    virtual void SkipAd() {}
    // A still picture has nothing to pause; the full-screen view stops its clock by not calling
    // UpdatePlayTime.
    virtual void OnAdFocused(bool /*hasFocus*/) {}
    virtual Vec2 GetResourceSize() const = 0;

    // Seconds.
    virtual void UpdatePlayTime() = 0;
    virtual float GetCurrentTime() const = 0;
    virtual float GetTotalPlayTime() const = 0;
    float GetNormalizedCurrentTime() const {
        // A total of 0, as before a first video has played, gives 0 instead of a division by zero.
        return GetTotalPlayTime() > 0 ? GetCurrentTime() / GetTotalPlayTime() : 0;
    }
    bool IsPlaying() const { return GetCurrentTime() < GetTotalPlayTime(); }
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
