/*
 * Turns what the cache holds, a file path or something already prepared, into a creative that a
 * view can show. Pictures are decoded here and answered within the call; videos are checked for
 * size and passed to the view from the data controller. A file that turns out to be unusable is
 * deleted before the failure is reported, while a missing file or a missing view deletes nothing.
 */
#include "crosspromo/sdk/resources/Preloaders.h"

#include "crosspromo/sdk/ui/CrossPromotionUI.h"
#include "crosspromo/sdk/utils/CrossPromotionLog.h"
#include "data/CacheFile.h"
#include "data/content/ContentLimits.h"
#include "engine/Engine.h"
#include "platform/Files.h"

namespace solvanta::Halvex::CrossPromotion::Core {
namespace {

// A kept creative that cannot be shown is removed, so that the next showing downloads it afresh.
void DropUnloadable(const AdInfo& ad, const std::string& path, const AdErrorCallback& failed) {
    // The file goes first, so that a retry from inside the failure callback does not find it
    // again. A file error is only logged, and the failure is still reported.
    try {
        Service<platform::Files>().Remove(path);
    } catch (const platform::FileError& error) {
        CrossPromotionLog::Error(error);
    }
    failed(ResourceNotLoadable(ad));
}

}  // namespace

void CrossPromotionImagePreloader::Preload(const AdInfo& ad, const Creative& loadedResource,
                                           PreparedCallback success, AdErrorCallback failed) const {
    const std::string* path = std::get_if<std::string>(&loadedResource);
    // get_if gives null when the creative holds no path, as with a sprite made earlier, which is
    // handed back without reading the file again.
    if (!path) return success(ad, loadedResource);

    auto& files = Service<platform::Files>();
    if (!files.Exists(*path)) return failed(ResourceNotFound(ad));
    const Sprite sprite = CrossPromotionSprite::CreateSprite(*path);
    // The size matters only when decoding gave nothing: a file of 0 bytes succeeds with an empty
    // sprite, while 10 bytes that are no picture are dropped.
    if (sprite || files.Size(*path) == 0) return success(ad, sprite);
    DropUnloadable(ad, *path, failed);
}

void CrossPromotionVideoPreloader::Preload(const AdInfo& ad, const Creative& loadedResource,
                                           PreparedCallback success, AdErrorCallback failed) const {
    const Ref<UI::CrossPromotionUI> ui = dataController.GetUI();
    // Without a view there is nothing to play the video. The file is not at fault, so it stays for
    // a later try.
    if (!ui) return failed(ResourceNotLoadable(ad));
    // The decoder reads the file as it plays, so its size is all that is checked before.
    const std::string* path = std::get_if<std::string>(&loadedResource);
    // A file over the limit would fail at every showing, so it is removed. A creative that holds
    // no path has no file to measure and goes straight to the view.
    if (path && !FitsLimit(*path, ContentLimits::MaxCreativeBytes)) return DropUnloadable(ad, *path, failed);
    ui->Preload(ad, loadedResource, success, failed);
}

std::unique_ptr<ICrossPromotionPreloader> CrossPromotionPreloaderFactory::Create(
    const ICrossPromotionDataController& dataController, AdResourceType resourceType) {
    // The picture preloader needs no outside help. The video one keeps a reference to the data
    // controller, which must outlive it.
    if (resourceType == AdResourceType::Image) return std::make_unique<CrossPromotionImagePreloader>();
    if (resourceType == AdResourceType::Video)
        return std::make_unique<CrossPromotionVideoPreloader>(dataController);
    return nullptr;
}

Sprite CrossPromotionSprite::CreateSprite(const std::string& fileNameWithPath) {
    // The result tests false when no picture could be read, and the picture preloader relies on
    // that.
    return ReadPictureFile(fileNameWithPath, ContentLimits::CreativePicture);
}

}  // namespace solvanta::Halvex::CrossPromotion::Core
