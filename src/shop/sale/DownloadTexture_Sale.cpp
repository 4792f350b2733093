#include "shop/sale/DownloadTexture_Sale.h"

#include "engine/Engine.h"
#include "engine/assets/Binder.h"
#include "platform/Files.h"

namespace solvanta {
namespace {

// The largest sale picture, the title strip, is 800 pixels wide; twice that leaves room for sharper art.
constexpr PictureLimit SaleArtLimit{.use = "sale art", .width = 1600, .height = 1600};

}  // namespace

PictureLimit DownloadTexture_Sale::Limit() const {
    return SaleArtLimit;
}

bool DownloadTexture_Sale::SetStreamingFileTexture(const std::string& fileName) {
    auto& files = Service<platform::Files>();
    const std::optional<std::string> bytes = files.Read(files.Shipped() / fileName);
    return bytes && Show(*bytes);
}

bool DownloadTexture_Sale::ShowLocalCopy(const std::string& fileName) {
    return DownloadTexture::ShowLocalCopy(fileName) || SetStreamingFileTexture(fileName);
}

SOLVANTA_COMPONENT(DownloadTexture_Sale);

}  // namespace solvanta
