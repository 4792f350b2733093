/*
 * Takes the ad of one format from request to screen. Load announces the ad it already holds or
 * asks the server; the answer goes through OnAdsReceived to the preparation of the creative, and
 * ends in a loaded or a load-failed event. Show rolls the die and hands the ad to the UI, or
 * raises the fallback. These steps share _adInfo and _isSendingRequest, the flag that keeps a
 * second request from starting and that the banner's refresh waits on.
 */
#include "crosspromo/sdk/core/CrossPromotionAdController.h"

#include "crosspromo/sdk/ui/CrossPromotionUI.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"

namespace solvanta::Halvex::CrossPromotion::Core {

void CrossPromotionDefaultController::Complain(std::string_view call) {
    DebugError("[HCrossPromotion.Controller] {} / AdType: None", call);
}

CrossPromotionAdController::CrossPromotionAdController(InitializationContainer& services, AdType format)
    : services(services), format(format), _randomForPlacement(Random::Shared().Next()) {}

void CrossPromotionAdController::Load() {
    if (IsLoaded()) return InvokeAdLoadedEvent(*_adInfo);
    SendRequest();
}

void CrossPromotionAdController::Show(const std::optional<AdPlacementRatio>& ratio) {
    // The die is rolled first, so a call uses up a roll even with nothing loaded. Until the
    // session is answered there is no ratio, which counts as 0 and ends in the fallback.
    const bool canShow =
        RollDiceToShow(ratio ? ratio->Of(format) : 0) && IsLoaded() && services.DataController.GetUI();
    canShow ? ShowInternal() : InvokeAdFallbackEvent();
}

void CrossPromotionAdController::ShowInternal() {
    if (IsOnScreen(_adInfo)) return;
    // A copy, because a later answer can replace _adInfo before the display finishes, and the
    // event must name the ad that was shown.
    const AdInfo ad = *_adInfo;
    OnDisplaying(ad);
    services.Analytics.LogAdImpressionPostback(ad.ImpressionPostbackUrl);
    services.Analytics.LogAdImpression(ad.IdText());
    services.DataController.GetUI()->Show(ad, services.Resources.GetResource(ad),
                                          {this, [this, ad] { OnDisplayFinished(ad); }},
                                          {this, &CrossPromotionAdController::InvokeAdFallbackEvent});
}

void CrossPromotionAdController::OnDisplayFinished(const AdInfo& ad) {
    Announce("DisplayFinished").displayFinished(ad);
}

void CrossPromotionAdController::SendRequest() {
    // A call made while a request is out joins it: one event answers both.
    if (std::exchange(_isSendingRequest, true)) return;
    const CrossPromotionDataController& data = services.DataController;
    services.Networks.SendRequestProtocol(data.GetUrl(), data.GetAdKey(), services.UserInformation->UserId,
                                          format, data.NetworkTimeOut(),
                                          {this, &CrossPromotionAdController::OnAdsReceived},
                                          {this, &CrossPromotionAdController::OnRequestFailed});
}

void CrossPromotionAdController::DropAd() {
    if (_adInfo) services.Resources.RemoveResource(*_adInfo);
    _adInfo.reset();
}

bool CrossPromotionAdController::IsOnScreen(const std::optional<AdInfo>& ad) const {
    const Ref<UI::CrossPromotionUI> ui = services.DataController.GetUI();
    return ad && ui && ui->IsShowing(*ad);
}

void CrossPromotionAdController::CloseView() {
    if (const Ref<UI::CrossPromotionUI> ui = services.DataController.GetUI()) ui->Close(format);
}

bool CrossPromotionAdController::RollDiceToShow(int ratio) {
    const int roll = _randomForPlacement.Range(0, 100);
    DebugInfo("[HCrossPromotion.Controller] RollDiceToShow / AdType: {} / Dice result: {} < {}",
              ToString(format), roll, ratio);
    // With a ratio of 30, rolls of 0 to 29 show the ad and a roll of 30 does not; a ratio of 0
    // never passes.
    return roll < ratio;
}

void CrossPromotionAdController::OnAdsReceived(const Network::AdTable& ads) {
    // An answer without this format leaves the earlier ad in place, and its creative is prepared
    // again. It is a failure only if there was no ad before.
    if (ads.contains(format)) _adInfo = ads.at(format);
    if (!_adInfo) return OnRequestFailed(AdErrorType::NoAdData, "No advertisement data.");
    services.Resources.LoadResource(*_adInfo, {this, &CrossPromotionAdController::OnCreativeReady},
                                    {this, &CrossPromotionAdController::OnCreativeFailed});
}

void CrossPromotionAdController::OnRequestFailed(AdErrorType type, const std::string& message) {
    // Cleared before the event, so that a listener can call Load from inside it. With the flag
    // still set, SendRequest would return without asking.
    _isSendingRequest = false;
    InvokeAdLoadFailedEvent({format, type, message});
}

void CrossPromotionAdController::OnCreativeReady() {
    // A Close during the preparation can have dropped the ad, and then there is nothing to
    // announce.
    if (!IsLoaded()) return OnRequestFailed(AdErrorType::NoAdResource, "No advertisement resource data.");
    _isSendingRequest = false;
    services.Analytics.LogAdLoaded(_adInfo->IdText());
    InvokeAdLoadedEvent(*_adInfo);
}

void CrossPromotionAdController::OnCreativeFailed(const AdErrorInfo& error) {
    // Without its creative the ad cannot be shown. Once it is dropped, the next Load asks the
    // server again.
    DropAd();
    _isSendingRequest = false;
    InvokeAdLoadFailedEvent(error);
}

// Logs the event, and gives the signals to raise it on.
ICrossPromotionInternalCallbacks::Format CrossPromotionAdController::Announce(std::string_view event) const {
    DebugInfo("[HCrossPromotion.Controller] InvokeAd{}Event / AdType: {}", event, ToString(format));
    return services.InternalCallbacks.Of(format);
}

// By value, since a listener may close the ad before the next one has heard of it.
void CrossPromotionAdController::InvokeAdLoadedEvent(AdInfo ad) {
    Announce("Loaded").loaded(ad);
}

void CrossPromotionAdController::InvokeAdLoadFailedEvent(const AdErrorInfo& error) {
    DebugInfo(
        "[HCrossPromotion.Controller] InvokeAdLoadFailedEvent / AdType: {} / ErrorType: {} / ErrorMessage: "
        "{}",
        ToString(format), ToString(error.ErrorType), error.Message);
    services.InternalCallbacks.Of(format).loadFailed(error);
}

void CrossPromotionAdController::InvokeAdDisplayClosedEvent(const AdInfo& ad) {
    Announce("DisplayClosed").displayClosed(ad);
}

void CrossPromotionAdController::InvokeAdFallbackEvent() {
    Announce("Fallback").fallback();
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
