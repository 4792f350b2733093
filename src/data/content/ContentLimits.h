// How large the files that the game downloads may be. Each limit leaves several times the room that the
// largest real file of its kind takes; a larger one is refused before it is read or unpacked.
#pragma once

#include <cstddef>

namespace solvanta::ContentLimits {

// The largest bundle, the first episode's, takes 7.9 MB packed and unpacked alike, its pictures being
// compressed already. The unpacked limit also keeps a small bundle that unpacks to gigabytes away.
constexpr size_t MaxBundleBytes = 32 << 20;
constexpr size_t MaxUnpackedBundleBytes = 32 << 20;

// The longest episode text takes 3 KB.
constexpr size_t MaxStoryTextBytes = 512 << 10;

// The largest picture, an episode thumbnail, takes 310 KB; the promotion banner 225 KB.
constexpr size_t MaxPictureBytes = 4 << 20;

// The promotion trailer takes 600 KB; a video ad of half a minute takes a few megabytes.
constexpr size_t MaxVideoBytes = 16 << 20;

}  // namespace solvanta::ContentLimits
