/*
 * Reads the SDK's configuration from two places: a JSON resource, which may yield nothing, and the
 * platform settings, where the names share one prefix. It also wraps the engine calls that create
 * an object from a template and keep it across scenes.
 */
#include "crosspromo/sdk/core/CrossPromotionConfig.h"

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "platform/RecordJson.h"
#include "platform/Settings.h"
#include "services/core/ResourcesAssetManager.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

std::string Setting(const std::string& name) {
    return Service<platform::Settings>().Get("cross_promotion_" + name);
}

HCPBaseSetting KeysOf(const std::string& server) {
    return {Setting(server + "_android_key"), Setting(server + "_ios_key"), Setting(server + "_amazon_key")};
}

}  // namespace

std::optional<CrossPromotionConfig> CrossPromotionConfig::Load() {
    // Read within the call, so the result is complete when the data controller's constructor goes
    // on.
    return platform::FromJson<CrossPromotionConfig>(
        AssetManagement::ResourcesAssetManager::LoadImmediately("HalvexCrossPromotionConfig"));
}

std::string CrossPromotionConfig::DevUrl() {
    return Setting("dev_url");
}

std::string CrossPromotionConfig::LiveUrl() {
    return Setting("live_url");
}

Ref<Object> CrossPromotionConfig::InstantiatePrefab(const std::string& prefab) {
    return Template(prefab).Instantiate();
}

void CrossPromotionConfig::DontDestroyOnLoadObject(Object& object) {
    object.KeepAcrossScenes();
}

CrossPromotionKey CrossPromotionKey::GetAssetInstance() {
    return {KeysOf("live"), KeysOf("dev")};
}

const std::string& CrossPromotionKey::GetKey() const {
#ifdef __ANDROID__
    // Chosen when compiling, and from the live set only. A target other than Android gets the iOS
    // key; a caller that wants a dev key reads it from dev itself.
    return live.androidKey;
#else
    return live.iosKey;
#endif
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
