// An interstitial or rewarded ad: it counts the play time, offers a skip and then the close button, and
// tells the controller once that the ad was watched.
#pragma once

#include "crosspromo/sdk/ui/CrossPromotionAdUI.h"
#include "crosspromo/sdk/ui/CrossPromotionControls.h"
#include "crosspromo/sdk/ui/CrossPromotionFullScreenImage.h"
#include "crosspromo/sdk/ui/CrossPromotionFullScreenVideo.h"

namespace solvanta::Halvex::CrossPromotion::UI {

class CrossPromotionFullScreenUI : public CrossPromotionAdUI {
public:
    void Bind(Binder& bind) override;
    void Initialize(Core::CrossPromotionController& controller, Analytics::CrossPromotionAnalytics& analytics,
                    const Core::CrossPromotionConfig& config);

    void PreloadAd(const AdInfo& ad, const Creative& data, PreparedCallback prepared,
                   AdErrorCallback timedOut);
    void ShowAd(const AdInfo& ad, const Creative& resourceObject, Action<> success,
                Action<> fallback) override;
    void CloseAd() override;

    // A skipped ad counts as watched.
    void OnSkipButtonClicked();
    void OnCloseButtonClicked();

    // Empty for a kind of creative that neither view shows.
    Ref<ICrossPromotionFullScreenResourceUI> GetFullScreenResourceUI(const AdInfo& ad) const;

protected:
    explicit CrossPromotionFullScreenUI(AdType type) : _adType(type) {}

private:
    void OnAppFocus(bool focused) override;
    Rect MediaRect() const override;
    float PlaybackTime() const override;

    void ShowControls(const AdInfo& ad);
    Routine WaitingForVideoEnd();
    void CountFrame();
    void StopVideoEndWaitingCoroutine();
    void OnVideoEnd();
    void CountAsWatched(bool skipped);

    const AdType _adType;
    Ref<CrossPromotionFullScreenImage> _fullScreenImage;
    Ref<CrossPromotionFullScreenVideo> _fullScreenVideo;
    Ref<Object> _closeObject;
    Ref<Object> _skipObject;
    Ref<CrossPromotionSoundButton> _soundButton;
    Ref<CrossPromotionGaugeUI> _bottomPlayTimeUI;
    Ref<CrossPromotionGaugeUI> _circlePlayTimeUI;

    Ref<Core::CrossPromotionController> _crossPromotionController;
    Ref<ICrossPromotionFullScreenResourceUI> _fullScreenResourceUI;  // Only while an ad is shown.
    Action<> _successCallback;
    RoutineHandle _waitingForVideoEndCoroutine;
    float _totalPlayTime = 0;
    float _currentTime = 0;
    bool _videoFinishEventOccured = false;
    bool _adEnded = false;
    bool _adPaused = false;
};

class CrossPromotionInterstitialUI : public CrossPromotionFullScreenUI {
public:
    CrossPromotionInterstitialUI() : CrossPromotionFullScreenUI(AdType::Interstitial) {}
};

class CrossPromotionRewardUI : public CrossPromotionFullScreenUI {
public:
    CrossPromotionRewardUI() : CrossPromotionFullScreenUI(AdType::Reward) {}
};

}  // namespace solvanta::Halvex::CrossPromotion::UI
