// The SDK's settings: time-outs and templates from a shipped resource, hosts and keys from the deployment.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/Record.h"

namespace solvanta {
class Object;
}

namespace solvanta::Halvex::CrossPromotion::Core {

struct CrossPromotionConfig {
    static constexpr char SdkVersion[] = "1.2.0";

    int networkTimeOut = 10;  // Seconds.
    int videoLoadingTimeOut = 5;
    std::string uiPrefab;
    std::string debuggerUIPrefab;
    RECORD_FIELDS(networkTimeOut, videoLoadingTimeOut, uiPrefab, debuggerUIPrefab)

    static std::optional<CrossPromotionConfig> Load();

    // Both end in "/v1".
    static std::string DevUrl();
    static std::string LiveUrl();

    static Ref<Object> InstantiatePrefab(const std::string& prefab);
    static void DontDestroyOnLoadObject(Object& object);
};

struct HCPBaseSetting {
    std::string androidKey;
    std::string iosKey;
    std::string amazonKey;
};

struct CrossPromotionKey {
    HCPBaseSetting live;
    HCPBaseSetting dev;

    // From the settings cross_promotion_live_android_key, cross_promotion_dev_ios_key and so on.
    static CrossPromotionKey GetAssetInstance();

    const std::string& GetKey() const;
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
