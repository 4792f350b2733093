/*
 * Gets a creative's file into the cache folder and reports its path. Download refuses an unusable
 * address or file name, succeeds at once when the file is there, and otherwise has the network
 * layer store the reply at that path. A Job carries the ad, the path and both callbacks through
 * the wait. Success here means that the file exists; whether it can be shown is for the preloaders
 * to find out.
 */
#include "crosspromo/sdk/resources/Downloaders.h"

#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "engine/Engine.h"
#include "platform/Files.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

struct Job {
    AdInfo ad;
    std::string path;
    ICrossPromotionDownloader::Downloaded success;
    AdErrorCallback failed;

    // The factory makes downloaders for pictures and videos alone, so whatever is not a picture is
    // treated as a video.
    bool IsImage() const { return ad.ResourceType == AdResourceType::Image; }
    const char* Tag() const {
        return IsImage() ? "[HCrossPromotion.ImageDownloadHandler]"
                         : "[HCrossPromotion.VideoDownloadHandler]";
    }

    void OnStored() const {
        // The disk is asked even after a reported success, because the preloaders will open the
        // file by this path.
        if (CrossPromotionFileDownloader::Exists(path)) {
            DebugInfo(IsImage() ? "{} Success / {}" : "{} Success: {}", Tag(), path);
            return success(ad, path);
        }
        // A missing file is reported differently by kind: not found for a video, not loadable and
        // logged for a picture.
        if (!IsImage()) return failed(ResourceNotFound(ad));
        CrossPromotionLog::Error("{} Can't load downloaded resource. / {}", Tag(), path);
        failed(ResourceNotLoadable(ad));
    }

    void OnError(AdErrorType type, const std::string& message) const {
        CrossPromotionLog::Error("{} Failed to download a resource.", Tag());
        // Adds the placement type, which the network's error lacks; the error type and message
        // pass through unchanged.
        failed({ad.PlacementType, type, message});
    }
};

}  // namespace

void CrossPromotionFileDownloader::Download(const AdInfo& ad, const std::string& storePath,
                                            const std::string& storeName, Downloaded success,
                                            AdErrorCallback failed) const {
    // Must come before the path is built and looked up, since the name is taken from the ad's
    // address and joined to the folder as it is.
    if (!platform::IsWebUrl(ad.ResourceUrl) || !platform::IsPlainFileName(storeName))
        return failed(ResourceNotFound(ad));

    const Job job{ad, storePath + storeName, success, failed};
    // Here success runs inside the call, so a caller must be ready for its callback before
    // Download returns.
    if (Exists(job.path)) {
        DebugInfo("{} Success: {}", job.Tag(), job.path);
        return success(ad, job.path);
    }
    if (!job.IsImage()) DebugInfo("{} Download: {}", job.Tag(), ad.ResourceUrl);
    // bind_front puts a copy of the job into each handler, because the local one ends with this
    // function.
    networks.SendDownloadProtocol(ad.ResourceUrl, job.path, timeOut,
                                  Always(std::bind_front(&Job::OnStored, job)),
                                  Always(std::bind_front(&Job::OnError, job)));
}

bool CrossPromotionFileDownloader::Exists(const std::string& path) {
    return Service<platform::Files>().Exists(path);
}

std::unique_ptr<ICrossPromotionDownloader> CrossPromotionDownloaderFactory::Create(
    const Network::ICrossPromotionNetworks& networks, const ICrossPromotionDataController& dataController,
    AdResourceType resourceType) {
    // LoadResource reports the null as NotSupportResource. The timeout is read anew for each
    // downloader, so a changed setting applies from the next download on.
    if (resourceType != AdResourceType::Image && resourceType != AdResourceType::Video) return nullptr;
    return std::make_unique<CrossPromotionFileDownloader>(networks, dataController.NetworkTimeOut());
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
