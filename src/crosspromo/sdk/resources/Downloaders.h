// Bring an ad's creative onto the device. A download needs nothing of its downloader once it has begun.
#pragma once

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/data/Creative.h"
#include "crosspromo/sdk/network/CrossPromotionNetworks.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class ICrossPromotionDownloader {
public:
    using Downloaded = Action<const AdInfo&, const std::string& /*path*/>;

    virtual ~ICrossPromotionDownloader() = default;
    virtual void Download(const AdInfo& ad, const std::string& storePath, const std::string& storeName,
                          Downloaded success, AdErrorCallback failed) const = 0;
};

// Fetches a picture or a video into the cache, unless a file of that name is there.
class CrossPromotionFileDownloader final : public ICrossPromotionDownloader {
public:
    CrossPromotionFileDownloader(const Network::ICrossPromotionNetworks& networks, int timeOut)
        : networks(networks), timeOut(timeOut) {}

    void Download(const AdInfo& ad, const std::string& storePath, const std::string& storeName,
                  Downloaded success, AdErrorCallback failed) const override;

    static bool Exists(const std::string& path);

private:
    const Network::ICrossPromotionNetworks& networks;
    int timeOut;
};

using CrossPromotionImageDownloader = CrossPromotionFileDownloader;
using CrossPromotionVideoDownloader = CrossPromotionFileDownloader;

// For a player that streams: the address stands in for the file.
class CrossPromotionVideoPlayerDownloader final : public ICrossPromotionDownloader {
public:
    void Download(const AdInfo& ad, const std::string&, const std::string&, Downloaded success,
                  AdErrorCallback) const override {
        success(ad, ad.ResourceUrl);
    }
};

struct CrossPromotionDownloaderFactory {
    // Null for anything but a picture or a video.
    static std::unique_ptr<ICrossPromotionDownloader> Create(
        const Network::ICrossPromotionNetworks& networks, const ICrossPromotionDataController& dataController,
        AdResourceType resourceType);
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
