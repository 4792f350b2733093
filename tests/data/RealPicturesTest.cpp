/*
 * Decodes the pictures found in the share folder with the game's own decoder and fails if one does
 * not come out. Single pictures are collected with the limit of their use and go through
 * Sprite::Decode. Atlases are found as loose XML files in the art folder and inside the bundles,
 * and both kinds go through DrawnPages, which differs only in the reader that fetches a page.
 * Minimum counts at the end of each half keep an empty search from passing.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/content/ContentLimits.h"
#include "engine/BareEngine.h"
#include "engine/render/Atlas.h"
#include "platform/Archive.h"
#include "platform/Texture.h"
#include "platform/Xml.h"

namespace solvanta::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that is empty or cannot be opened gives
// an empty string and no error.
std::string ReadWhole(const fs::path& path) {
    std::stringstream read;
    read << std::ifstream(path, std::ios::binary).rdbuf();
    return read.str();
}

// Decodes every page of the atlas the way drawing does, and counts those that came out.
size_t DrawnPages(const platform::XmlNode& index, const Atlas::PageReader& readPage) {
    const Atlas atlas(index, readPage);
    size_t drawn = 0;
    for (const platform::XmlNode& page : index.children) {
        // One sprite stands for its whole page, because the page's picture has to be decoded
        // before the sprite has pixels. A page that lists no sprite makes `at` throw.
        const Sprite sprite = atlas.Find(page.children.at(0).Get("name"));
        drawn += sprite && !sprite->texture->Pixels().pixels.empty();
    }
    return drawn;
}

class RealPictures : public BareEngine {};

// Every picture that the game ships or is served, by the limit of its use: the one decode checks each
// against its size, the inflation of its pixels and its scans, and its download and read against its bytes.
TEST_F(RealPictures, EachIsTakenByTheLimitOfItsUse) {
    using namespace ContentLimits;
    const fs::path web = ShareFolder() / "content/web";
    // The banner stands here twice because it has two uses, and each use has a limit of its own.
    std::vector<std::pair<fs::path, PictureLimit>> served = {
        {web / "pufflewick-banner.png", PromotionBannerPicture},
        {web / "pufflewick-icon.png", PromotionIconPicture},
        {web / "pufflewick-banner.png", CreativePicture},
        {web / "pufflewick-strip-dusk.png", CreativePicture},
        {web / "pufflewick-strip-sky.png", CreativePicture},
    };
    for (const auto& entry : fs::directory_iterator(web)) {
        if (entry.path().filename().string().starts_with("sale-") && entry.path().extension() == ".png")
            served.emplace_back(entry.path(), SaleArtPicture);
    }
    for (const auto& entry : fs::recursive_directory_iterator(ShareFolder() / "content/cdn")) {
        if (entry.is_regular_file() && entry.path().string().find("EpisodeSelectImages") != std::string::npos)
            served.emplace_back(entry.path(), ThumbnailPicture);
    }
    for (const auto& [path, limit] : served) {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(Sprite::Decode(ReadWhole(path), limit));
    }
    // Five entries are written out above, so the two searches must add at least five more.
    EXPECT_GE(served.size(), 10u);

    size_t pages = 0;
    for (const auto& entry : fs::directory_iterator(ShareFolder() / "art")) {
        if (entry.path().extension() != ".xml") continue;
        SCOPED_TRACE(entry.path().string());
        const platform::XmlNode index = platform::ParseXml(ReadWhole(entry.path()));
        const auto readPage = [&](const std::string& file) {
            return ReadWhole(ShareFolder() / "art" / file);
        };
        EXPECT_EQ(DrawnPages(index, readPage), index.children.size());
        pages += index.children.size();
    }
    for (const auto& entry : fs::recursive_directory_iterator(ShareFolder())) {
        // Files with an extension are passed over, as the bundles have none. A file that cannot be
        // read as an archive counts as an empty one, so the loop below skips it.
        if (!entry.is_regular_file() || entry.path().has_extension()) continue;
        const std::optional<platform::Archive> bundle =
            platform::ReadZip(ReadWhole(entry.path()), MaxUnpackedBundleBytes);
        for (const auto& [name, bytes] : bundle.value_or(platform::Archive())) {
            if (!name.ends_with(".xml")) continue;
            const platform::XmlNode index = platform::ParseXml(bytes);
            // Bundles may hold other XML, which is told apart by the name of its root.
            if (index.name != "Atlas") continue;
            SCOPED_TRACE(entry.path().string() + " " + name);
            // Pages come from the same archive as their index, and one that is missing there makes
            // `at` throw.
            const auto readPage = [&](const std::string& file) { return bundle->at(file); };
            EXPECT_EQ(DrawnPages(index, readPage), index.children.size());
            pages += index.children.size();
        }
    }
    EXPECT_GE(pages, 20u);
}

}  // namespace
}  // namespace solvanta::test
