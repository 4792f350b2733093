// Fetches one bundle: from the copy packaged with the game, from the download cache or from the content host.
#pragma once

#include <string>
#include <string_view>

#include "data/content/AssetBundle.h"
#include "engine/core/Action.h"
#include "engine/routine/Routine.h"

namespace solvanta::AssetBundleManager {

// A bundle's version, as 32 hexadecimal digits.
using Hash128 = std::string;
constexpr const char* ZeroHash = "00000000000000000000000000000000";

bool IsHash128(std::string_view text);

namespace AssetBundleLoader {

// The result is null when the bundle is to be had nowhere. It never comes within the starting call.
Routine GetAssetBundle(std::string assetBundleName, Hash128 bundleHash, Action<float> reportProgress,
                       Action<AssetBundlePtr> onResult, bool checkStreamingAssets, bool useIntergratedAssets);

bool IsCached(const std::string& name, const Hash128& hash, bool useIntergratedAssets);
void ClearCachedVersions(const std::string& name, bool useIntergratedAssets);

// Whether the packaged copy is to be used: there is one, and that version has not been downloaded.
bool CheckStreamingAssets(const std::string& fileName, const Hash128& hash);
AssetBundlePtr LoadFileFromLocal(const std::string& name);

std::string ServerAddress();
std::string ServerAddressIntergrated();

}  // namespace AssetBundleLoader
}  // namespace solvanta::AssetBundleManager
