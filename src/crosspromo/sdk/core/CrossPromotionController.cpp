/*
 * Sets up one controller per format over a shared set of services, and opens the session that
 * brings the placement ratios. Loading does not wait for the session, but showing depends on it:
 * without ratios each show of a real format falls back.
 */
#include "crosspromo/sdk/core/CrossPromotionController.h"

#include "crosspromo/sdk/core/CrossPromotionBannerController.h"
#include "crosspromo/sdk/core/CrossPromotionFullScreenController.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "platform/Hash.h"

namespace solvanta::Halvex::CrossPromotion::Core {

CrossPromotionController::CrossPromotionController(std::unique_ptr<InitializationContainer> container)
    : services(std::move(container)) {
    services->Resources.ClearAllResources();
    _adControllers[AdType::None] = std::make_unique<CrossPromotionDefaultController>();
    _adControllers[AdType::Banner] = std::make_unique<CrossPromotionBannerController>(*services);
    _adControllers[AdType::Interstitial] = std::make_unique<CrossPromotionInterstitialController>(*services);
    _adControllers[AdType::Reward] = std::make_unique<CrossPromotionRewardController>(*services);
    // Comes last, since the UI is given this controller and by now each format has its own entry
    // to route to.
    services->DataController.CreateUI(*this, services->Analytics);
}

void CrossPromotionController::Initialize() {
    if (IsInitialized()) return DebugError("[HCrossPromotion.Controller] Already initialized");
    // A repeated call is ignored while the session request is out. After a failure ratio is still
    // empty, so the next call gets past both checks and sends again.
    if (_sessionProtocol && _sessionProtocol->IsSending()) return;

    const CrossPromotionDataController& data = services->DataController;
    _sessionProtocol = services->Networks.SendSessionProtocol(
        data.GetUrl(), data.GetAdKey(), services->UserInformation->UserId, data.NetworkTimeOut(),
        {this, &CrossPromotionController::OnSessionOpened},
        {this, &CrossPromotionController::OnSessionFailed});
}

ICrossPromotionAdController& CrossPromotionController::For(AdType type) const {
    // An unlisted value goes to the controller for None, where at() alone would throw.
    return *_adControllers.at(_adControllers.contains(type) ? type : AdType::None);
}

void CrossPromotionController::OnSessionOpened(const Data::AdPlacementRatio& answer) {
    // Stored before the event, so that a listener can show an ad from inside it with the new
    // ratios.
    ratio = answer;
    services->InternalCallbacks.OnInitializedEvent();
}

void CrossPromotionController::OnSessionFailed(AdErrorType type, const std::string& message) {
    services->InternalCallbacks.OnInitializeFailedEvent({type, message});
}

std::shared_ptr<UserId::IUserInformation> NewAnonymousUser() {
    using platform::RandomHex;
    // Each {:.3} keeps three characters, leaving room for the fixed digit that marks a random
    // GUID's version (4) or variant (8): "a1b2" becomes "4a1b" in the third group.
    return std::make_shared<UserId::UserInformation>(fmt::format(
        "{}-{}-4{:.3}-8{:.3}-{}", RandomHex(4), RandomHex(2), RandomHex(2), RandomHex(2), RandomHex(6)));
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
