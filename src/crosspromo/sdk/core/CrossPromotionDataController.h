// What one SDK instance was set up with, and the objects that it has put on screen.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionConfig.h"
#include "engine/core/Math.h"

namespace solvanta::Halvex::CrossPromotion {

namespace Analytics {
class CrossPromotionAnalytics;
}
namespace UI {
class CrossPromotionUI;
}

namespace Core {

class CrossPromotionController;

class CrossPromotionDataController {
public:
    // Debug mode talks to the test server.
    CrossPromotionDataController(std::string adKey, bool debugMode);

    const std::string& GetUrl() const { return _url; }
    const std::string& GetAdKey() const { return _adKey; }
    const std::optional<CrossPromotionConfig>& GetConfig() const { return _config; }
    int NetworkTimeOut() const { return _config.value_or(CrossPromotionConfig()).networkTimeOut; }

    // Both do nothing without the settings resource.
    void CreateUI(CrossPromotionController& controller, Analytics::CrossPromotionAnalytics& analytics);
    void OpenDebugger(const std::string& devKey, const std::string& liveKey);

    Ref<UI::CrossPromotionUI> GetUI() const { return _crossPromotionUI; }

    Color GetBannerBackgroundColor() const { return _bannerBackgroundColor; }
    void SetBannerBackgroundColor(Color color) { _bannerBackgroundColor = color; }

    void Dispose();

private:
    void DestroyUI();

    std::string _url;
    std::string _adKey;
    std::optional<CrossPromotionConfig> _config;
    Ref<UI::CrossPromotionUI> _crossPromotionUI;
    Ref<Object> _debuggerUI;
    Color _bannerBackgroundColor = Color::White();
};

using ICrossPromotionDataController = CrossPromotionDataController;

}  // namespace Core
}  // namespace solvanta::Halvex::CrossPromotion
