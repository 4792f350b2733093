/*
 * Brings an ad's creative from its address to a form that can be shown, and remembers the result
 * by ad id. LoadResource goes straight to PrepareResource for an ad it already holds; otherwise a
 * downloader supplies a path first. PrepareResource alone adds to _loadedResources, and it takes
 * the entry out again when preparation fails. The map starts empty in each run while the files
 * stay on disk, so a file from an earlier run is found by the downloader and not by the map.
 */
#include "crosspromo/sdk/resources/CrossPromotionResources.h"

#include "crosspromo/sdk/resources/Downloaders.h"
#include "crosspromo/sdk/resources/Preloaders.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "platform/Preferences.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

constexpr char CacheNumberKey[] = "halvex_cross_promotion_folder";

// Zero means that no number has been drawn yet, and the range starts at 1,000,000, so a drawn
// number is never mistaken for that. It is kept in the preferences so that later runs find the
// same folder.
int CacheNumber() {
    auto& preferences = Service<platform::Preferences>();
    if (preferences.GetInt(CacheNumberKey) == 0)
        preferences.SetInt(CacheNumberKey, Random::Shared().Range(1'000'000, 9'999'999));
    return preferences.GetInt(CacheNumberKey);
}

// What cannot be removed only takes up room until the next try.
void Remove(const std::string& path) {
    try {
        Service<platform::Files>().Remove(path);
    } catch (const platform::FileError& error) {
        CrossPromotionLog::Error(error);
    }
}

}  // namespace

void CrossPromotionResources::LoadResource(AdInfo ad, Action<> loaded, AdErrorCallback failed) {
    // A loaded creative is prepared again all the same: a picture passes straight through, but a
    // video has to be handed to the view once more.
    if (IsLoaded(ad)) return PrepareResource(ad, GetResource(ad), loaded, failed);

    // The downloader is destroyed when this function returns, perhaps before the answer, so
    // nothing in the download may refer to it.
    const auto downloader = CrossPromotionDownloaderFactory::Create(
        _crossPromotionNetworks, _crossPromotionDataController, ad.ResourceType);
    if (!downloader)
        return failed({ad.PlacementType, AdErrorType::NotSupportResource, "Can't download a resource."});

    const auto downloaded = [this, loaded, failed](const AdInfo& same, const std::string& path) {
        if (path.empty()) return failed(ResourceNotFound(same));
        PrepareResource(same, path, loaded, failed);
    };
    downloader->Download(ad, GetCacheFolderPath(), GetFileNameFromURL(ad.ResourceUrl), {this, downloaded},
                         failed);
}

Creative CrossPromotionResources::GetResource(const AdInfo& ad) const {
    // at leaves the map unchanged, where the index operator would add an entry and could not be
    // used in a const method.
    return IsLoaded(ad) ? _loadedResources.at(ad.Id) : Creative();
}

void CrossPromotionResources::RemoveResource(const AdInfo& ad) {
    const std::string name = GetFileNameFromURL(ad.ResourceUrl);
    // The erase comes first: for an ad that is not loaded it yields 0 and the file is left alone.
    // The name comes from the server's address, so it is checked before it is joined to the
    // folder. For an address ending in a slash the name is empty, and the joined path would be the
    // folder itself.
    if (_loadedResources.erase(ad.Id) && platform::IsPlainFileName(name)) Remove(GetCacheFolderPath() + name);
}

void CrossPromotionResources::ClearAllResources() {
    _loadedResources.clear();
    Remove(GetCacheFolderPath());
}

std::string CrossPromotionResources::GetCacheFolderPath() {
    // Callers append a file name directly, so the final slash must stay. The number 1234567 gives
    // a folder named halvex_1234567.
    return fmt::format("{}/halvex_{}/", Service<platform::Files>().Persistent().string(), CacheNumber());
}

void CrossPromotionResources::PrepareResource(const AdInfo& ad, const Creative& creative, Action<> prepared,
                                              AdErrorCallback failed) {
    const auto preloader =
        CrossPromotionPreloaderFactory::Create(_crossPromotionDataController, ad.ResourceType);
    if (!preloader)
        return failed({ad.PlacementType, AdErrorType::NotSupportResource, "Can't load a resource."});

    // Stored before the callback runs, so that GetResource already finds the creative from inside
    // it.
    const auto keep = [this, prepared](const AdInfo& same, const Creative& ready) {
        _loadedResources[same.Id] = ready;
        prepared();
    };
    // Erased before the failure is reported, so that a retry made from the callback goes through
    // the downloader again and not back to the entry that failed.
    const auto forget = [this, failed, id = ad.Id](const AdErrorInfo& error) {
        _loadedResources.erase(id);
        failed(error);
    };
    preloader->Preload(ad, creative, {this, keep}, {this, forget});
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
