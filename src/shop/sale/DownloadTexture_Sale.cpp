/*
 * Supplies the picture for a sale, within the size limit for sale art. The local copy known to the
 * base class is tried first, and the file shipped with the app is the fallback.
 */
#include "shop/sale/DownloadTexture_Sale.h"

#include "data/content/ContentLimits.h"
#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "platform/Files.h"

namespace solvanta {
PictureLimit DownloadTexture_Sale::Limit() const {
    return ContentLimits::SaleArtPicture;
}

bool DownloadTexture_Sale::SetStreamingFileTexture(const std::string& fileName) {
    auto& files = Service<platform::Files>();
    const std::optional<std::string> bytes = files.Read(files.Shipped() / fileName);
    // False when the file cannot be read, in which case Show is not called, or when Show itself
    // fails.
    return bytes && Show(*bytes);
}

bool DownloadTexture_Sale::ShowLocalCopy(const std::string& fileName) {
    return DownloadTexture::ShowLocalCopy(fileName) || SetStreamingFileTexture(fileName);
}

SOLVANTA_COMPONENT(DownloadTexture_Sale);

}  // namespace solvanta
