// The public face of the cross-promotion SDK, which serves ads for the maker's other games. Results come
// through CrossPromotionCallbacks. Until Initialize, every call does nothing.
#pragma once

#include <memory>
#include <string>

#include "crosspromo/sdk/core/CrossPromotionCallbacks.h"
#include "engine/core/Math.h"

namespace solvanta::Halvex::UserId {
class IUserInformation;
}

namespace solvanta::Halvex::CrossPromotion::Core {

class CrossPromotionSdk {
public:
    // A later call keeps the first key, mode and user, and only retries a session that failed.
    static void Initialize(const std::string& adKey, bool debugMode,
                           std::shared_ptr<UserId::IUserInformation> userInformation = nullptr);
    static bool IsInitialized();

    static void Load(AdType type);
    static bool IsLoaded(AdType type);
    static void Show(AdType type);
    static bool IsShowing(AdType type);
    static void Close(AdType type);

    static void OpenDebugger(const std::string& devKey, const std::string& liveKey);

    // In units of which 160 make an inch.
    static Vec2 GetBannerSize();
    static Color GetBannerBackgroundColor();
    static void SetBannerBackgroundColor(Color color);
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
