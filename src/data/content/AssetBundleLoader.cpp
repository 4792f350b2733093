#include "data/content/AssetBundleLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "data/CacheFile.h"
#include "data/content/ContentLimits.h"
#include "data/content/Download.h"
#include "data/state/DefineValues.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/util/GlobalFunctions.h"
#include "platform/Hash.h"
#include "platform/Url.h"

namespace solvanta::AssetBundleManager {
namespace {

using platform::Path;

constexpr double DownloadSeconds = 180;

// The player waits behind a blocker, so a download that has stopped is given up much sooner than a slow one.
constexpr double StalledSeconds = 20;
constexpr std::array<std::string_view, 5> LocalSavedFiles = {
    "Android", "episodedata001-1", "episodedata001-2", "episodeslotatlas", "cutscenecharacteratlas"};

platform::Files& Files() {
    return Service<platform::Files>();
}

// Names and hashes come from the server, and become parts of paths.
bool IsSafe(const std::string& name, const Hash128& hash = ZeroHash) {
    return platform::IsPlainFileName(name) && IsHash128(hash);
}

// Holds a file for each version, named after its hash.
Path CacheFolder(const std::string& name, bool intergrated) {
    return Files().Temporary() / "AssetBundles" / (intergrated ? "intergrated" : "legacy") / name;
}

// Null, with the reason logged, for a file that is no bundle.
AssetBundlePtr OpenFile(const std::string& name, const Path& path) {
    if (!FitsLimit(path, ContentLimits::MaxBundleBytes)) return nullptr;
    std::string error;
    AssetBundlePtr bundle =
        AssetBundle::Open(name, Files().Read(path, ContentLimits::MaxBundleBytes).value_or(""), &error);
    if (!bundle && Files().Exists(path))
        Log::Error(fmt::format("The file {} is no bundle: {}", path.string(), error));
    return bundle;
}

// Null when that version is not cached. A damaged copy is dropped.
AssetBundlePtr LoadCached(const std::string& name, const Hash128& hash, bool intergrated) {
    if (!AssetBundleLoader::IsCached(name, hash, intergrated)) return nullptr;
    AssetBundlePtr bundle = OpenFile(name, CacheFolder(name, intergrated) / hash);
    if (!bundle) AssetBundleLoader::ClearCachedVersions(name, intergrated);
    return bundle;
}

// Our content packer names a version by the start of its bytes' SHA-256; the zero hash names none.
bool IsVersionOf(const Hash128& hash, std::string_view bytes) {
    if (hash == ZeroHash) return true;
    const std::string digest = platform::Sha256Hex(bytes);
    return std::ranges::equal(hash, std::string_view(digest).substr(0, hash.size()),
                              [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Only bytes of the version asked for are kept, so a cached copy is always the one the manifest names. A
// download of other bytes that still opens is used this once: it may come from a host whose hashes are not
// of the bytes.
AssetBundlePtr TakeDownload(const Download& download, const std::string& name, const Hash128& hash,
                            bool intergrated) {
    std::string error;
    AssetBundlePtr bundle = AssetBundle::Open(name, download.Bytes(), &error);
    if (!bundle) {
        Log::Error(download.Succeeded() ? fmt::format("The download is no bundle : {} ({})", name, error)
                                        : download.Error());
        return AssetBundleLoader::LoadFileFromLocal(name);
    }
    if (!IsVersionOf(hash, download.Bytes())) {
        Log::Error(fmt::format("The download of {} is not the version {}, and is not kept", name, hash));
        return bundle;
    }
    AssetBundleLoader::ClearCachedVersions(name, intergrated);
    KeepDownloadSoon(CacheFolder(name, intergrated) / hash, download.Bytes());
    return bundle;
}

}  // namespace

bool IsHash128(std::string_view text) {
    return text.size() == std::string_view(ZeroHash).size() &&
           std::ranges::all_of(text, [](unsigned char digit) { return std::isxdigit(digit); });
}

namespace AssetBundleLoader {

Routine GetAssetBundle(std::string assetBundleName, Hash128 bundleHash, Action<float> reportProgress,
                       Action<AssetBundlePtr> onResult, bool checkStreamingAssets,
                       bool useIntergratedAssets) {
    const std::string& name = assetBundleName;
    const bool usePackaged = checkStreamingAssets && CheckStreamingAssets(name, bundleHash) &&
                             (!useIntergratedAssets || IsCached(name, bundleHash, true));
    co_await NextFrame();

    AssetBundlePtr bundle;
    if (!IsSafe(name, bundleHash)) {
        Log::Error("Not the name of a bundle : " + name);
    } else if (usePackaged) {
        bundle = LoadFileFromLocal(name);
    } else {
        const std::string folder = useIntergratedAssets ? ServerAddressIntergrated() : ServerAddress();
        const std::string url = folder + "/" + platform::EscapeUrl(name);
        Log::Error(url);
        bundle = LoadCached(name, bundleHash, useIntergratedAssets);
        if (!bundle) {
            Download download(url, ContentLimits::MaxBundleBytes, DownloadSeconds);
            float progress = 0;
            double movedAt = Time::Now();
            while (!download.IsDone() && Time::Now() - movedAt < StalledSeconds) {
                if (std::exchange(progress, download.Progress()) != download.Progress())
                    movedAt = Time::Now();
                reportProgress(progress);
                co_await NextFrame();
            }
            bundle = TakeDownload(download, name, bundleHash, useIntergratedAssets);
        }
    }
    if (bundle) reportProgress(1);
    onResult(bundle);
}

bool IsCached(const std::string& name, const Hash128& hash, bool useIntergratedAssets) {
    return IsSafe(name, hash) && Files().Exists(CacheFolder(name, useIntergratedAssets) / hash);
}

void ClearCachedVersions(const std::string& name, bool useIntergratedAssets) {
    if (IsSafe(name)) TryFileChange([&] { Files().Remove(CacheFolder(name, useIntergratedAssets)); });
}

bool CheckStreamingAssets(const std::string& fileName, const Hash128& hash) {
    return std::ranges::count(LocalSavedFiles, fileName) > 0 && !IsCached(fileName, hash, false);
}

AssetBundlePtr LoadFileFromLocal(const std::string& name) {
    const Path path = Files().Shipped() / "AssetBundleFiles/Android" / name;
    AssetBundlePtr bundle = IsSafe(name) ? OpenFile(name, path) : nullptr;
    if (!bundle) Log::Error("failed to load from local path : " + path.string());
    return bundle;
}

std::string ServerAddress() {
    return fmt::format("{}episode_data/AssetBundleFiles/Real/android/2020_{}", DefineValues::S3URL(),
                       GlobalFunctions::AssetBundleVersion());
}

std::string ServerAddressIntergrated() {
    return fmt::format("{}episode_data/android/2020_{}", DefineValues::S3URL_Intergrated(),
                       GlobalFunctions::AssetBundleVersionIntergrated());
}

}  // namespace AssetBundleLoader
}  // namespace solvanta::AssetBundleManager
