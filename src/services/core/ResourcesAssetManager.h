// Loads the settings that are built into the game, the files assets/resources/<name>.json.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "platform/Json.h"
#include "services/core/CoroutineManager.h"

namespace solvanta::Halvex::AssetManagement {

class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    // T has `static std::optional<T> FromResource(const Json&)`. The completion gets nothing for a resource
    // that is missing or no T.
    template <class T>
    void LoadAsset(std::string name, Action<float> progressCallback,
                   Action<std::optional<T>> completeCallback) {
        Load(std::move(name), std::move(progressCallback),
             Always([completeCallback](const platform::Json& resource) {
                 completeCallback(T::FromResource(resource));
             }));
    }

private:
    virtual void Load(std::string name, Action<float> progress, Action<const platform::Json&> complete) = 0;
};

class ResourcesAssetManager final : public IAssetManager {
public:
    explicit ResourcesAssetManager(Util::ICoroutineManager& host) : host(host) {}

    // Null when there is no such resource.
    static platform::Json LoadImmediately(const std::string& name);

private:
    void Load(std::string name, Action<float> progress, Action<const platform::Json&> complete) override;

    Util::ICoroutineManager& host;
};

}  // namespace solvanta::Halvex::AssetManagement
