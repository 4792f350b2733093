/*
 * Passes static calls on to a single controller held in the run's state. Initialize creates that
 * controller, and the other calls look it up again each time. While there is none, queries answer
 * false or black and commands are dropped; only the banner size does not depend on it.
 */
#include "crosspromo/sdk/CrossPromotionSdk.h"

#include "crosspromo/sdk/core/CrossPromotionController.h"
#include "crosspromo/sdk/utils/DeviceDetectingUtils.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

constexpr Vec2 TabletBanner{728, 90};
constexpr Vec2 PhoneBanner{320, 50};

struct SdkState {
    std::unique_ptr<CrossPromotionController> controller;
    // Set together with the state rather than by the controller, so layout code can ask for it
    // before Initialize.
    Vec2 bannerSize = DeviceDetectingUtils::IsTablet() ? TabletBanner : PhoneBanner;
};

CrossPromotionController* Controller() {
    return RunState<SdkState>().controller.get();
}

}  // namespace

void CrossPromotionSdk::Initialize(const std::string& adKey, bool debugMode,
                                   std::shared_ptr<UserId::IUserInformation> userInformation) {
    if (!Controller()) {
        // The replacement user is made only when a controller is about to be built, so a later
        // call without user information does not change the user.
        if (!userInformation) userInformation = NewAnonymousUser();
        RunState<SdkState>().controller =
            std::make_unique<CrossPromotionController>(std::make_unique<InitializationContainer>(
                adKey, debugMode, userInformation, CrossPromotionCallbacks::Get()));
    }
    // This stays outside the check above because a repeated call must reach the existing
    // controller too. Inside it, a failed session could not be retried.
    Controller()->Initialize();
}

bool CrossPromotionSdk::IsInitialized() {
    return Controller() && Controller()->IsInitialized();
}

void CrossPromotionSdk::Load(AdType type) {
    if (Controller()) Controller()->Load(type);
}

bool CrossPromotionSdk::IsLoaded(AdType type) {
    return Controller() && Controller()->IsLoaded(type);
}

void CrossPromotionSdk::Show(AdType type) {
    if (Controller()) Controller()->Show(type);
}

bool CrossPromotionSdk::IsShowing(AdType type) {
    return Controller() && Controller()->IsShowing(type);
}

void CrossPromotionSdk::Close(AdType type) {
    if (Controller()) Controller()->Close(type);
}

void CrossPromotionSdk::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (Controller()) Controller()->Services().DataController.OpenDebugger(devKey, liveKey);
}

Vec2 CrossPromotionSdk::GetBannerSize() {
    return RunState<SdkState>().bannerSize;
}

Color CrossPromotionSdk::GetBannerBackgroundColor() {
    return Controller() ? Controller()->Services().DataController.GetBannerBackgroundColor() : Color::Black();
}

// A color set before Initialize is not remembered, so it has to be set again once the controller
// exists.
void CrossPromotionSdk::SetBannerBackgroundColor(Color color) {
    if (Controller()) Controller()->Services().DataController.SetBannerBackgroundColor(color);
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
