// Make a downloaded creative ready to show. A preparation needs nothing of its preloader once it has begun.
#pragma once

#include <memory>

#include "crosspromo/sdk/core/CrossPromotionDataController.h"
#include "crosspromo/sdk/data/Creative.h"

namespace solvanta::Halvex::CrossPromotion::Core {

class ICrossPromotionPreloader {
public:
    virtual ~ICrossPromotionPreloader() = default;
    virtual void Preload(const AdInfo& ad, const Creative& loadedResource, PreparedCallback success,
                         AdErrorCallback failed) const = 0;
};

// An empty file is an ad without a picture. Any other that is no picture fails, and leaves the cache.
class CrossPromotionImagePreloader final : public ICrossPromotionPreloader {
public:
    void Preload(const AdInfo& ad, const Creative& loadedResource, PreparedCallback success,
                 AdErrorCallback failed) const override;
};

// Hands the file to the player of the view that will show it.
class CrossPromotionVideoPreloader final : public ICrossPromotionPreloader {
public:
    explicit CrossPromotionVideoPreloader(const ICrossPromotionDataController& dataController)
        : dataController(dataController) {}

    void Preload(const AdInfo& ad, const Creative& loadedResource, PreparedCallback success,
                 AdErrorCallback failed) const override;

private:
    const ICrossPromotionDataController& dataController;
};

struct CrossPromotionPreloaderFactory {
    // Null for anything but a picture or a video.
    static std::unique_ptr<ICrossPromotionPreloader> Create(
        const ICrossPromotionDataController& dataController, AdResourceType resourceType);
};

struct CrossPromotionSprite {
    // None unless the file is a PNG or JPEG picture.
    static Sprite CreateSprite(const std::string& fileNameWithPath);
};

}  // namespace solvanta::Halvex::CrossPromotion::Core
