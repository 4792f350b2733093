/*
 * Puts a picture from a web address on the object's Image, trying the copy in the version's folder
 * before a download. Both sources pass through Show, which changes the sprite only for a picture
 * that decodes. Subclasses can change the folder, version and limit that all of these steps use.
 */
#include "data/content/DownloadTexture.h"

#include "data/CacheFile.h"
#include "data/content/ContentLimits.h"
#include "data/content/Download.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "platform/Url.h"
#include "startup/options/GameOptionInfo.h"

namespace solvanta {

SOLVANTA_COMPONENT(DownloadTexture);

int DownloadTexture::CacheVersion() const {
    return GameOptionInfo::Get().Episode_thumb_ver;
}

PictureLimit DownloadTexture::Limit() const {
    return ContentLimits::ThumbnailPicture;
}

platform::Path DownloadTexture::TextureLocalPath() const {
    return Service<platform::Files>().Persistent() / CacheFolderName() / std::to_string(CacheVersion());
}

void DownloadTexture::OnCreate() {
    // The parent holds one folder for each version: with version 7 the pictures lie in its
    // subfolder 7, and that number is the one passed as current.
    RemoveOldCacheFolders(TextureLocalPath().parent_path(), CacheVersion());
}

void DownloadTexture::SetImage(const std::string& uri) {
    // Comes first, so that an earlier picture cannot arrive late and replace the new one. A
    // refused address therefore also ends the earlier download.
    download.Stop();
    const std::string fileName = platform::UrlFileName(uri);
    // The name becomes part of a local path, so it has to be a plain one.
    if (!platform::IsWebUrl(uri) || !platform::IsPlainFileName(fileName)) {
        return Log::Error("Not the address of a picture : " + uri);
    }
    if (!ShowLocalCopy(fileName)) download = StartRoutine(CoDownloadTexture(uri, true, nullptr));
}

bool DownloadTexture::ShowLocalCopy(const std::string& fileName) {
    return Show(ReadPictureFile(TextureLocalPath() / fileName, Limit()));
}

bool DownloadTexture::Show(std::string_view bytes) {
    return Show(Sprite::Decode(bytes, Limit()));
}

bool DownloadTexture::Show(const Sprite& picture) {
    if (picture) Self().Get<Image>()->sprite = picture;
    return static_cast<bool>(picture);
}

Routine DownloadTexture::CoDownloadTexture(std::string sUrl, bool saveFileIfSuccess,
                                           Action<bool> onComplete) {
    const platform::Path file = TextureLocalPath() / platform::UrlFileName(sUrl);
    Download picture(sUrl, Limit().maxBytes);
    while (!picture.IsDone()) co_await NextFrame();

    const bool success = picture.Succeeded() && Show(picture.Bytes());
    // Only bytes that have just been decoded and shown are written, exactly as they were received.
    if (success && saveFileIfSuccess) {
        TryFileChange([&] { Service<platform::Files>().Write(file, picture.Bytes()); });
    }
    onComplete(success);
}

}  // namespace solvanta
