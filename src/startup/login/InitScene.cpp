/*
 * Sets up the data, the texts, the version and the SDKs in OnCreate, then asks for the promotion
 * info in Start and switches to the login without waiting for the reply.
 */
#include "startup/login/InitScene.h"

#include "crosspromo/TW_CrossPromotionBase.h"
#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "engine/Prelude.h"
#include "framework/scene/SceneController.h"
#include "framework/text/LocalizationText.h"
#include "platform/AppInfo.h"
#include "platform/Settings.h"
#include "services/social/SDKInitializer.h"

namespace solvanta {

void InitScene::OnCreate() {
    myLog = TLog("Init", true);
    DataManager::Init();
    LocalizationText::Init();
    // LoginScene compares this with the server's version, so it must be set before that scene
    // runs.
    DefineValues::Version() = DefineValues::ParseVersion(platform::AppVersion());
    SDKInitializer::CreateSDKInitializer();
}

void InitScene::Start() {
    const std::string commonApi = Service<platform::Settings>().Get("common_api_url");
    TW_CrossPromotionBase::Instance()->RequestCrossPromotionInfo(commonApi, "zq", "get_xpm_info");
    SceneController::SwitchScene(EnumSceneNames::_1_Login);
}

SOLVANTA_COMPONENT(InitScene);

}  // namespace solvanta
