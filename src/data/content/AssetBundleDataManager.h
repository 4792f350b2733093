// Hands out bundles by name, from two sets: the game's own ("legacy") and the integrated one. At start-up it
// loads each set's manifest, then the bundles that all episodes share.
#pragma once

#include <map>
#include <string>

#include "data/content/AssetBundleLoader.h"
#include "framework/core/Singleton.h"
#include "framework/log/TLog.h"

namespace solvanta::AssetBundleManager {

class AssetBundleDataManager : public Singleton<AssetBundleDataManager> {
public:
    static constexpr const char* SlotAtlasName = "episodeslotatlas";

    // Ready follows even when nothing can be downloaded.
    void InitAssetBundleLoader();
    bool IsReady() const { return isReady; }

    // Completes with the bundle or null, at once when it is loaded already. False, with null at once, for a
    // name that the episode's set does not have. Also sees to the episode's story text.
    bool GetAssetBundle(const std::string& assetFileName, Action<float> reportProgress,
                        Action<AssetBundlePtr> onComplete, int episodeCode);

    // The common bundles, each with an atlas of its own name; null for one that could not be had.
    AssetBundlePtr GetSlotAtlasBundle() const { return legacy.Loaded(SlotAtlasName); }
    AssetBundlePtr GetCharacterAtlasBundle(bool useIntergratedAsset) const;

    // A missing name is logged and gives the zero hash.
    Hash128 GetHash128(const std::string& key) const { return HashIn(legacy, key); }
    Hash128 GetEpisodeHash128(const std::string& key, int episodeCode);

    // False unless it is a loaded bundle of the legacy set.
    bool UnloadAssetBundle(const std::string& targetBundleName) {
        return legacy.loaded.erase(targetBundleName) > 0;
    }

    // Forgets a bundle that could not be read, here and in the download cache, so that the next load takes
    // the packaged copy or downloads it afresh.
    void SetAside(const std::string& name, int episodeCode);

    // Also abandons the loads that are under way.
    void ClearAll();
    void ReturnToFirstEpisodeForNoHasAssets();

private:
    struct BundleSet {
        bool isIntergrated;
        std::map<std::string, Hash128> hashes;
        std::map<std::string, AssetBundlePtr> loaded;

        AssetBundlePtr Loaded(const std::string& name) const;
    };

    BundleSet& SetOf(int episodeCode);
    Hash128 HashIn(const BundleSet& set, const std::string& name) const;
    void Load(BundleSet& set, const std::string& name, bool considerPackaged, Action<float> reportProgress,
              Action<AssetBundlePtr> onComplete, bool needsOwnAtlas = false);
    AssetBundlePtr PackagedInsteadOf(BundleSet& set, const std::string& name);
    void LoadManifestAsset(BundleSet& set);
    void OnManifest(BundleSet& set, const AssetBundlePtr& manifest);
    void LoadCommonAssets();
    void CountCommonAsset();

    BundleSet legacy{false};
    BundleSet intergrated{true};
    int manifestsAwaited = 0;
    int commonAssetsAwaited = 0;
    bool isReady = false;
    TLog myLog{"", true};
};

}  // namespace solvanta::AssetBundleManager

namespace solvanta {
using AssetBundleManager::AssetBundleDataManager;
}
