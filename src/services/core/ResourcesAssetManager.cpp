/*
 * Reads a JSON resource on the frame after the request, in a routine on the shared host. The read
 * is a single step, so progress reports just 0 and then 1.
 */
#include "services/core/ResourcesAssetManager.h"

#include "engine/assets/Assets.h"
#include "services/core/Log.h"

namespace solvanta::Halvex::AssetManagement {
namespace {

using platform::Json;

// The parameters are taken by value, since the routine resumes after Load has returned.
Routine LoadNextFrame(std::string name, Action<float> progress, Action<const Json&> complete) {
    progress(0);
    co_await NextFrame();

    const Json resource = ResourcesAssetManager::LoadImmediately(name);
    progress(1);
    if (resource.IsNull()) Util::Log::Error("[ResourcesAssetManager] Failed to load");
    // A failed load completes too, with a null Json.
    complete(resource);
}

}  // namespace

Json ResourcesAssetManager::LoadImmediately(const std::string& name) {
    const std::string path = "resources/" + name + ".json";
    // Text that does not parse gives the same null as a missing file.
    return Assets::Exists(path) ? Json::Parse(Assets::Read(path)).value_or(Json()) : Json();
}

void ResourcesAssetManager::Load(std::string name, Action<float> progress, Action<const Json&> complete) {
    host.Coroutine(LoadNextFrame(std::move(name), std::move(progress), std::move(complete)));
}

}  // namespace solvanta::Halvex::AssetManagement
