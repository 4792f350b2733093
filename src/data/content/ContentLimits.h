// How large the files that the game downloads may be, and the pictures in them. Each limit leaves several
// times the room that the largest real file of its kind takes; a larger one is refused before it is read or
// unpacked.
#pragma once

#include <cstddef>

#include "engine/render/PictureLimit.h"

namespace solvanta::ContentLimits {

// The largest bundle, the first episode's, takes 7.9 MB packed and unpacked alike, its pictures being
// compressed already. The unpacked limit also keeps a small bundle that unpacks to gigabytes away.
constexpr size_t MaxBundleBytes = 32 << 20;
constexpr size_t MaxUnpackedBundleBytes = 32 << 20;

// The longest episode text takes 3 KB.
constexpr size_t MaxStoryTextBytes = 512 << 10;

// The thumbnails and the sale's pictures are kept as they came; the largest, an episode thumbnail, takes
// 310 KB.
constexpr size_t MaxPictureBytes = 4 << 20;

// The promotion trailer takes 600 KB; a video ad of half a minute takes a few megabytes.
constexpr size_t MaxVideoBytes = 16 << 20;

// The ad server's creatives, pictures and videos, come through one download that does not know their kind,
// so both kinds share its limit, and the read of each applies it again.
constexpr size_t MaxCreativeBytes = MaxVideoBytes;

// The sizes that pictures from outside may declare, at twice the longer side of the largest real one of
// each use, which leaves room for sharper art, and the bytes that their files may take.

// The content host's thumbnails are 768 x 432.
constexpr PictureLimit ThumbnailPicture{
    .use = "episode thumbnail", .width = 1536, .height = 1536, .maxBytes = MaxPictureBytes};
// The largest sale picture, the title strip, is 800 pixels wide.
constexpr PictureLimit SaleArtPicture{
    .use = "sale art", .width = 1600, .height = 1600, .maxBytes = MaxPictureBytes};
// The promoted game's banner is 1280 x 720 and its icon 256 x 256. Both are kept as our own PNG of what came,
// which may take more than the file that came, so each reads back as much as our encoders may write for its
// largest picture, and downloads as much.
constexpr PictureLimit PromotionBannerPicture{.use = "promotion banner",
                                              .width = 2560,
                                              .height = 2560,
                                              .maxBytes = platform::MaxEncodedBytes({2560, 2560})};
constexpr PictureLimit PromotionIconPicture{
    .use = "promotion icon", .width = 512, .height = 512, .maxBytes = platform::MaxEncodedBytes({512, 512})};
// The ad server's creatives are at most 1456 pixels wide (the strips).
constexpr PictureLimit CreativePicture{
    .use = "promotion creative", .width = 2912, .height = 2912, .maxBytes = MaxCreativeBytes};

}  // namespace solvanta::ContentLimits
