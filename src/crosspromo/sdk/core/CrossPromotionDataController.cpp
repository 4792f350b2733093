/*
 * Holds the address, key and settings of one SDK instance, and creates and destroys its UI and
 * debugger objects. The settings loaded in the constructor decide what follows: without them
 * neither object is created, and shows fall back for want of a UI.
 */
#include "crosspromo/sdk/core/CrossPromotionDataController.h"

#include "crosspromo/sdk/debug/DebugToolView.h"
#include "crosspromo/sdk/ui/CrossPromotionUI.h"
#include "crosspromo/sdk/utils/TimeScale.h"
#include "engine/scene/Object.h"

namespace solvanta::Halvex::CrossPromotion::Core {

CrossPromotionDataController::CrossPromotionDataController(std::string adKey, bool debugMode)
    : _url(debugMode ? CrossPromotionConfig::DevUrl() : CrossPromotionConfig::LiveUrl()),
      _adKey(std::move(adKey)),
      _config(CrossPromotionConfig::Load()) {}

void CrossPromotionDataController::CreateUI(CrossPromotionController& controller,
                                            Analytics::CrossPromotionAnalytics& analytics) {
    if (!_config) return;
    // A second call replaces the UI, so that two never stand side by side.
    DestroyUI();
    TimeScale::EnsureInstance();
    _crossPromotionUI = _config->InstantiatePrefab(_config->uiPrefab)->Get<UI::CrossPromotionUI>();
    _crossPromotionUI->Initialize(controller, analytics, *_config);
    // Otherwise a change of scene would take the UI away while the controllers still show ads
    // through it.
    _config->DontDestroyOnLoadObject(_crossPromotionUI->Self());
}

void CrossPromotionDataController::OpenDebugger(const std::string& devKey, const std::string& liveKey) {
    if (!_config) return;
    // An existing debugger is only made active again; the keys passed this time are not used.
    if (_debuggerUI) return _debuggerUI->SetActive(true);
    _debuggerUI = _config->InstantiatePrefab(_config->debuggerUIPrefab);
    _debuggerUI->Get<Debug::DebugToolView>()->Initialize(devKey, liveKey, true);
    _config->DontDestroyOnLoadObject(*_debuggerUI);
}

void CrossPromotionDataController::Dispose() {
    // With the settings gone, CreateUI and OpenDebugger do nothing from here on, and the
    // controller no longer counts as initialized.
    _config.reset();
    DestroyUI();
    if (_debuggerUI) _debuggerUI->Destroy();
}

// At once: its routines must not run once more for a controller that is gone.
void CrossPromotionDataController::DestroyUI() {
    if (_crossPromotionUI) _crossPromotionUI->Self().DestroyImmediately();
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
