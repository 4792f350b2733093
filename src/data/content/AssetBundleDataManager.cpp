/*
 * Brings up two sets of bundles and then serves bundles from them by name. Start-up runs in stages
 * held together by two counters: both manifests must answer before the common bundles are asked
 * for, and all of those must answer before the manager is ready. A failure counts as an answer, so
 * it cannot hold start-up back. Later requests look the name up in the episode's set, and take the
 * loaded bundle or start a load with the manifest's hash. Load callbacks hold references to the
 * sets, which are members and are reset in place, never replaced by other objects.
 */
#include "data/content/AssetBundleDataManager.h"

#include <sstream>

#include "data/DataManager.h"
#include "data/content/DownloadLanguageText.h"
#include "data/state/DefineValues.h"
#include "framework/text/LocalizationText.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Files.h"

namespace solvanta::AssetBundleManager {
namespace {

using DefineValues::CutSceneCharacterIntergratedAtlasName;
using DefineValues::CutSceneCharacterLegacyAtlasName;

// A line a bundle: its name and its hash. Anything else is skipped.
std::map<std::string, Hash128> ReadManifest(const AssetBundle& manifest) {
    const std::string* text = manifest.Find("assetbundlemanifest");
    // A manifest without this entry reads as an empty text and gives an empty map, after which
    // GetAssetBundle refuses each name of the set.
    std::istringstream lines(text ? *text : "");
    std::map<std::string, Hash128> hashes;
    for (std::string line; std::getline(lines, line);) {
        std::string name;
        Hash128 hash;
        // A line with no second word leaves hash empty, which fails the length check of IsHash128.
        // Words after the second are ignored, and of two lines with one name the later wins.
        std::istringstream(line) >> name >> hash;
        if (platform::IsPlainFileName(name) && IsHash128(hash)) hashes[name] = hash;
    }
    return hashes;
}

}  // namespace

AssetBundlePtr AssetBundleDataManager::BundleSet::Loaded(const std::string& name) const {
    const auto found = loaded.find(name);
    return found == loaded.end() ? nullptr : found->second;
}

void AssetBundleDataManager::InitAssetBundleLoader() {
    // Comes before the count is set, so that no load left from an earlier start can answer and
    // count towards this one.
    ClearAll();
    manifestsAwaited = 2;
    LoadManifestAsset(legacy);
    LoadManifestAsset(intergrated);
}

void AssetBundleDataManager::ClearAll() {
    // The routines are stopped before the sets are emptied; otherwise a late result could put an
    // old bundle or old hashes into the fresh sets.
    StopAllRoutines();
    legacy = {false};
    intergrated = {true};
    isReady = false;
}

// A manifest has no version of its own, so online it is always fetched anew.
void AssetBundleDataManager::LoadManifestAsset(BundleSet& set) {
    const std::string name = GlobalFunctions::GetAssetBundleManifestName(set.isIntergrated);
    const bool isOffline = GlobalFunctions::IsOffline();
    // Manifests are cached under the zero hash, so a copy left from an earlier run would be taken
    // for the current one. Offline it is left in place, and the packaged copy may be used too.
    if (!isOffline) AssetBundleLoader::ClearCachedVersions(name, set.isIntergrated);
    const Action<AssetBundlePtr> onResult{
        this, [this, &set](AssetBundlePtr manifest) { OnManifest(set, manifest); }};
    StartRoutine(
        AssetBundleLoader::GetAssetBundle(name, ZeroHash, nullptr, onResult, isOffline, set.isIntergrated));
}

void AssetBundleDataManager::OnManifest(BundleSet& set, const AssetBundlePtr& manifest) {
    if (manifest) {
        set.hashes = ReadManifest(*manifest);
    } else if (set.isIntergrated) {
        ReturnToFirstEpisodeForNoHasAssets();
    }
    // Either manifest may come last. The common loads need the hashes of both sets, so they wait
    // for the second answer.
    if (--manifestsAwaited == 0) LoadCommonAssets();
}

void AssetBundleDataManager::LoadCommonAssets() {
    // Must be set before the loads below: when the integrated atlas is not in the manifest, its
    // callback runs within this very call and already counts down. The number has to match the two
    // legacy loads and the one integrated answer.
    commonAssetsAwaited = 3;
    const Action<AssetBundlePtr> onLegacy{this, [this](AssetBundlePtr) { CountCommonAsset(); }};
    Load(legacy, SlotAtlasName, true, nullptr, onLegacy, true);
    Load(legacy, CutSceneCharacterLegacyAtlasName, false, nullptr, onLegacy, true);

    const Action<AssetBundlePtr> onIntergrated{this, [this](AssetBundlePtr bundle) {
                                                   if (!bundle) ReturnToFirstEpisodeForNoHasAssets();
                                                   CountCommonAsset();
                                               }};
    if (intergrated.hashes.contains(CutSceneCharacterIntergratedAtlasName)) {
        Load(intergrated, CutSceneCharacterIntergratedAtlasName, false, nullptr, onIntergrated, true);
    } else {
        onIntergrated(nullptr);
    }
}

void AssetBundleDataManager::CountCommonAsset() {
    // Counts 3 down to 0, and only the third answer makes the manager ready.
    isReady = --commonAssetsAwaited == 0;
}

void AssetBundleDataManager::Load(BundleSet& set, const std::string& name, bool considerPackaged,
                                  Action<float> reportProgress, Action<AssetBundlePtr> onComplete,
                                  bool needsOwnAtlas) {
    // Of two loads of one bundle, both get the one that came first.
    const Action<AssetBundlePtr> onResult{
        this, [this, &set, name, onComplete, needsOwnAtlas](AssetBundlePtr bundle) {
            // The replacement may itself be null, and then the load ends as a failed one.
            if (bundle && needsOwnAtlas && !bundle->HasAtlas(name)) bundle = PackagedInsteadOf(set, name);
            // A null bundle is not stored, so a later request tries again. Completing from the set
            // rather than from this result also gives a load that failed the bundle that a
            // parallel one has stored meanwhile.
            if (bundle) set.loaded.try_emplace(name, bundle);
            onComplete(set.Loaded(name));
        }};
    StartRoutine(AssetBundleLoader::GetAssetBundle(name, HashIn(set, name), std::move(reportProgress),
                                                   onResult, considerPackaged, set.isIntergrated));
}

// A common bundle is drawn from its own atlas, so one without it goes the way of a failed download.
AssetBundlePtr AssetBundleDataManager::PackagedInsteadOf(BundleSet& set, const std::string& name) {
    myLog.LogError("The bundle {} has no atlas {}, and is set aside", name, name);
    // Without this the same copy would be found in the cache under its hash at the next start, and
    // be set aside again.
    AssetBundleLoader::ClearCachedVersions(name, set.isIntergrated);
    AssetBundlePtr packaged = AssetBundleLoader::LoadFileFromLocal(name);
    return packaged && packaged->HasAtlas(name) ? packaged : nullptr;
}

void AssetBundleDataManager::SetAside(const std::string& name, int episodeCode) {
    BundleSet& set = SetOf(episodeCode);
    // Drops only the set's own reference; whoever still holds the bundle keeps it alive.
    set.loaded.erase(name);
    AssetBundleLoader::ClearCachedVersions(name, set.isIntergrated);
}

bool AssetBundleDataManager::GetAssetBundle(const std::string& assetFileName, Action<float> reportProgress,
                                            Action<AssetBundlePtr> onComplete, int episodeCode) {
    BundleSet& set = SetOf(episodeCode);
    if (!set.hashes.contains(assetFileName)) {
        myLog.LogError("{} is not exist in the dictionary. count({})", assetFileName, set.hashes.size());
        onComplete(nullptr);
        return false;
    }

    // Comes before the look at the loaded bundles, so a missing episode text is asked for even
    // when the bundle itself needs no load.
    if (episodeCode > 0 && !LocalizationText::IsExistCurrentEpisodeText(episodeCode)) {
        DownloadLanguageText::Instance()->CheckAndUpdateEpisodeText(episodeCode);
    }
    if (const AssetBundlePtr bundle = set.Loaded(assetFileName)) {
        // Runs before this function returns, so the caller must have ready whatever its callback
        // uses.
        onComplete(bundle);
    } else {
        Load(set, assetFileName, true, std::move(reportProgress), std::move(onComplete));
    }
    return true;
}

AssetBundlePtr AssetBundleDataManager::GetCharacterAtlasBundle(bool useIntergratedAsset) const {
    return useIntergratedAsset ? intergrated.Loaded(CutSceneCharacterIntergratedAtlasName)
                               : legacy.Loaded(CutSceneCharacterLegacyAtlasName);
}

AssetBundleDataManager::BundleSet& AssetBundleDataManager::SetOf(int episodeCode) {
    return GlobalFunctions::NeedIntergratedAssetEpisode(episodeCode) ? intergrated : legacy;
}

Hash128 AssetBundleDataManager::GetEpisodeHash128(const std::string& key, int episodeCode) {
    return HashIn(SetOf(episodeCode), key);
}

Hash128 AssetBundleDataManager::HashIn(const BundleSet& set, const std::string& name) const {
    if (const auto found = set.hashes.find(name); found != set.hashes.end()) return found->second;
    // The zero hash lets a load go on: the loader accepts it as well formed and takes a download
    // of any version for it.
    myLog.LogError("Cannot fine {} from dicAssetBundleFileNames", name);
    return ZeroHash;
}

void AssetBundleDataManager::ReturnToFirstEpisodeForNoHasAssets() {
    // An episode of the legacy set is left as it is. A missing integrated manifest leads here
    // twice, from OnManifest and again from LoadCommonAssets, which then finds no hash for the
    // character atlas.
    if (SetOf(DataManager::CurrentEpisodeCode()).isIntergrated) {
        DataManager::EpisodeProgress().currentEpisodeCode = DefineValues::FirstCareerEpisodeCode;
    }
}

}  // namespace solvanta::AssetBundleManager
