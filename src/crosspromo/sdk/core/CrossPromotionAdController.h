// What the formats have in common: asking for an ad, preparing its creative, and rolling the die for a show.
#pragma once

#include <optional>

#include "crosspromo/sdk/core/InitializationContainer.h"
#include "engine/core/Random.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class ICrossPromotionAdController : public Tracked {
public:
    virtual ~ICrossPromotionAdController() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show(const std::optional<AdPlacementRatio>& ratio) = 0;
    virtual bool IsShowing() const = 0;
    virtual void Close() = 0;
};

// Takes the calls that name no format.
class CrossPromotionDefaultController final : public ICrossPromotionAdController {
public:
    void Load() override { Complain("Load"); }
    bool IsLoaded() const override { return false; }
    void Show(const std::optional<AdPlacementRatio>&) override { Complain("Show"); }
    bool IsShowing() const override { return false; }
    void Close() override { Complain("Close"); }

private:
    static void Complain(std::string_view call);
};

class CrossPromotionAdController : public ICrossPromotionAdController {
public:
    void Load() override;
    bool IsLoaded() const override { return _adInfo && services.Resources.IsLoaded(*_adInfo); }

    // Every refusal is a fallback, raised inside this call.
    void Show(const std::optional<AdPlacementRatio>& ratio) override;

protected:
    CrossPromotionAdController(InitializationContainer& services, AdType format);

    // Puts the loaded ad on screen, unless it is there already.
    void ShowInternal();
    virtual void OnDisplaying(const AdInfo&) {}
    virtual void OnDisplayFinished(const AdInfo& ad);

    void SendRequest();
    void DropAd();
    bool IsOnScreen(const std::optional<AdInfo>& ad) const;
    void CloseView();
    void InvokeAdDisplayClosedEvent(const AdInfo& ad);

    InitializationContainer& services;
    std::optional<AdInfo> _adInfo;   // The last one received.
    bool _isSendingRequest = false;  // From the request until its creative is prepared.

private:
    bool RollDiceToShow(int ratio);
    void OnAdsReceived(const Network::AdTable& ads);
    void OnRequestFailed(AdErrorType type, const std::string& message);
    void OnCreativeReady();
    void OnCreativeFailed(const AdErrorInfo& error);

    ICrossPromotionInternalCallbacks::Format Announce(std::string_view event) const;
    void InvokeAdLoadedEvent(AdInfo ad);
    void InvokeAdLoadFailedEvent(const AdErrorInfo& error);
    void InvokeAdFallbackEvent();

    const AdType format;
    Random _randomForPlacement;
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
